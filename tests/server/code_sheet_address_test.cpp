#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "server/instructor_fixture.h"

namespace ortan {
namespace {

class CodeSheetAddress : public InstructorTest {
 protected:
  // A service whose slips name `publicAddress`, and the form token of a session on it.
  std::string ServiceNaming(std::string publicAddress) {
    InstructorSettings settings = Settings();
    settings.publicAddress = std::move(publicAddress);
    service_.emplace(Served(), StudentApiSettings{}, std::move(settings));
    return LoggedIn();
  }

  // The sheet of group 1 asked for through a request whose Host (and so Origin) is `host`.
  HttpResponse SheetThroughHost(const std::string& formToken, const std::string& host) {
    HttpRequest request = PostRequest("/instructor/codes", "application/x-www-form-urlencoded",
                                      "csrf=" + formToken + "&group=1", "http://" + host);
    request.host = host;
    return Send(request);
  }
};

// The slips name what the service was told, whatever the request's Host says.
TEST_F(CodeSheetAddress, ComesFromTheSettingNotFromTheRequest) {
  const struct {
    const char* publicAddress;
    bool named;
  } cases[] = {{"https://ortan.example.edu:8443/", true}, {"", false}};
  for (const auto& c : cases) {
    std::filesystem::remove(dir / "Spisok.codes");
    const std::string formToken = ServiceNaming(c.publicAddress);
    // The page that asks for a sheet says what its slips will name.
    const HttpResponse form = Get("/instructor/codes");
    EXPECT_EQ(Contains(form.body, "public-address"), !c.named) << c.publicAddress;
    const HttpResponse sheet = SheetThroughHost(formToken, "forged.example");
    ASSERT_EQ(sheet.status, 200) << c.publicAddress;
    EXPECT_TRUE(Contains(sheet.body, "Иванов И. И.")) << c.publicAddress;
    EXPECT_FALSE(Contains(sheet.body, "forged.example")) << c.publicAddress;
    EXPECT_EQ(Contains(sheet.body, "Адрес для проверки"), c.named) << c.publicAddress;
    if (c.named) {
      EXPECT_TRUE(Contains(sheet.body, c.publicAddress));
    }
  }
}

}  // namespace
}  // namespace ortan
