/*
 * Issues codes for the named places of a test register, then checks them first through
 * CodesBesideRegister directly and then through a check-in request to the service.
 */
#include "server/codes_beside_register.h"

#include <gtest/gtest.h>

#include "access/code_issue.h"
#include "server/service_fixture.h"

namespace ortan::testing {
namespace {

using CodesBesideRegisterTest = ServiceFixture;

TEST_F(CodesBesideRegisterTest, TheIssuedCodeAsTypedAndNothingElse) {
  CodesBesideRegister codes;
  const Identification ivanov{1, 1, kTopic};
  // The same object is asked before and after the issue, so it must find codes that appear later.
  EXPECT_FALSE(codes.Matches(ivanov, "ABCD-EFGH-JKMN")) << "no codes issued yet";

  const auto issued = IssueCodes(registerFile_, KeyGenerator::kDefaultStartState, {});
  ASSERT_EQ(issued.size(), 2u);  // the two named places
  const std::string& code = issued[0].code;
  std::string typed;
  // Imitates a student's typing: lower case, with blanks for the dashes.
  for (const char c : code) typed += c == '-' ? ' ' : static_cast<char>(std::tolower(c));
  EXPECT_TRUE(codes.Matches(ivanov, code));
  EXPECT_TRUE(codes.Matches(ivanov, typed)) << typed;
  // The second code is valid, but belongs to another place.
  EXPECT_FALSE(codes.Matches(ivanov, issued[1].code));
  EXPECT_FALSE(codes.Matches({1, 2, kTopic}, code)) << "an unnamed place has no code";
  EXPECT_FALSE(codes.Matches(ivanov, ""));
}

TEST_F(CodesBesideRegisterTest, TheServiceChecksInWithTheIssuedCode) {
  const auto issued = IssueCodes(registerFile_, KeyGenerator::kDefaultStartState, {});
  StudentApiSettings settings;
  settings.codes = std::make_shared<CodesBesideRegister>();
  Service service(std::move(settings));
  const auto checkIn = [&](const std::string& code) {
    HttpRequest request;
    request.method = "POST";
    request.target = "/api/v1/check-in";
    request.contentType = "application/json";
    request.body = R"({"group":1,"number":1,"topic":7,"code":")" + code + "\"}";
    request.clientAddress = "203.0.113.5";
    return service.Handle(request);
  };
  // The wrong code comes first, so the 200 below also shows that one refused try does not bar the
  // client.
  EXPECT_EQ(checkIn("WRONG-CODE-0000").status, 401);
  EXPECT_EQ(checkIn(issued[0].code).status, 200);
}

}  // namespace
}  // namespace ortan::testing
