// The student's page compressed: each text file kept compressed with gzip beside itself, sent so
// to a browser that takes gzip and as it is to any other, with Vary telling caches apart.
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <string_view>

#include "server/page/student_page.h"
#include "server/service_fixture.h"

namespace ortan::testing {
namespace {

// Unpacks exactly one gzip stream and fails the test if it is damaged, cut short or followed by
// more bytes.
std::string Gunzip(std::string_view compressed) {
  z_stream stream{};
  // 15 is the largest window, and 16 added to it makes zlib expect a gzip header and trailer, so a
  // bare zlib stream would be refused.
  EXPECT_EQ(inflateInit2(&stream, 15 + 16), Z_OK);
  // zlib's input pointer is not const, but inflate only reads through it.
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  stream.avail_in = static_cast<uInt>(compressed.size());
  std::string plain;
  int result = Z_OK;
  // Z_OK means there may be more to come. The end of the stream leaves the loop, and so does input
  // that is cut short, as inflate then makes no progress and returns an error instead of Z_OK.
  while (result == Z_OK) {
    char chunk[4096];
    stream.next_out = reinterpret_cast<Bytef*>(chunk);
    stream.avail_out = sizeof chunk;
    result = inflate(&stream, Z_NO_FLUSH);
    // avail_out is what was left unused of the chunk, so only the bytes really produced are added.
    plain.append(chunk, sizeof chunk - stream.avail_out);
  }
  EXPECT_EQ(result, Z_STREAM_END);
  EXPECT_EQ(stream.avail_in, 0u) << "bytes after the gzip stream";
  inflateEnd(&stream);
  return plain;
}

TEST(PageCompressionTest, EachTextFileIsKeptCompressedToItsOwnBytes) {
  for (const PageAsset& asset : StudentPageAssets()) {
    if (!asset.contentType.starts_with("text/")) {
      EXPECT_TRUE(asset.gzipBody.empty()) << asset.path;
      continue;
    }
    ASSERT_FALSE(asset.gzipBody.empty()) << asset.path;
    // Compared as a bool, so that a mismatch prints the path and not two whole files.
    EXPECT_TRUE(Gunzip(asset.gzipBody) == asset.body) << asset.path;
    // The compressed form must be less than half the size of the plain one.
    EXPECT_LT(asset.gzipBody.size() * 2, asset.body.size()) << asset.path;
  }
}

// Any weight above zero is enough, even when another coding weighs more. What is said of gzip by
// name goes before "*", whichever comes first, and a header without either takes no gzip.
TEST(PageCompressionTest, GzipIsTakenWhereTheHeaderAllowsIt) {
  const struct {
    std::string_view header;
    bool takes;
  } cases[] = {
      {"", false},
      {"identity", false},
      {"gzip", true},
      {"gzip, deflate, br, zstd", true},
      {"deflate,gzip", true},
      {"GZip", true},
      {"x-gzip", true},
      {"br;q=1.0, gzip;q=0.8, *;q=0.1", true},
      {" gzip ; q=0.001 ", true},
      {"gzip;q=0", false},
      {"gzip; q=0.000", false},
      {"gzip;Q=0.", false},
      {"*", true},
      {"*;q=0", false},
      {"*, gzip;q=0", false},
      {"gzip;q=0, *", false},
      {"br", false},
      {"gzipped", false},
      {"deflate;q=0.5, compress", false},
  };
  for (const auto& c : cases) EXPECT_EQ(AcceptsGzip(c.header), c.takes) << '"' << c.header << '"';
}

using PageCompressionServiceTest = ServiceFixture;

// Through the service: the compressed body with its encoding to a browser that takes it, the
// very bytes made at build time to one that does not, the same headers to HEAD.
TEST_F(PageCompressionServiceTest, ABrowserGetsTheBodyItTakes) {
  StartServer();
  for (const PageAsset& asset : StudentPageAssets()) {
    const std::string path(asset.path);
    const HttpReply plain = Send(port_, {"GET", path, "", {}});
    ASSERT_EQ(plain.status, 200) << path;
    EXPECT_EQ(plain.Header("content-type"), asset.contentType) << path;
    EXPECT_TRUE(plain.body == asset.body) << path;
    EXPECT_EQ(plain.Header("content-encoding"), "") << path;
    EXPECT_EQ(plain.Header("cache-control"), "no-cache") << path;
    // An empty gzipBody marks a file that is not text; it is sent plain and without Vary whatever
    // the browser takes.
    const bool text = !asset.gzipBody.empty();
    // The plain reply needs Vary as well: without it a cache could keep this body and give it to
    // browsers that asked for gzip.
    EXPECT_EQ(plain.Header("vary"), text ? "Accept-Encoding" : "") << path;

    const HttpCall gzip{"GET", path, "", {{"Accept-Encoding", "gzip, deflate, br"}}};
    const HttpReply compressed = Send(port_, gzip);
    ASSERT_EQ(compressed.status, 200) << path;
    EXPECT_EQ(compressed.Header("content-encoding"), text ? "gzip" : "") << path;
    EXPECT_EQ(compressed.Header("vary"), text ? "Accept-Encoding" : "") << path;
    EXPECT_TRUE(compressed.body == (text ? asset.gzipBody : asset.body)) << path;

    // A weight of zero refuses gzip outright, so the plain body must come although the coding is
    // named.
    const HttpReply refused = Send(port_, {"GET", path, "", {{"Accept-Encoding", "gzip;q=0"}}});
    EXPECT_TRUE(refused.body == asset.body) << path;

    // HEAD has no body to measure, so its length has to be that of the compressed body which GET
    // sends for the same headers.
    HttpCall head = gzip;
    head.method = "HEAD";
    const HttpReply headers = Send(port_, head);
    EXPECT_EQ(headers.Header("content-encoding"), compressed.Header("content-encoding")) << path;
    EXPECT_EQ(headers.Header("content-length"), std::to_string(compressed.body.size())) << path;
  }
}

}  // namespace
}  // namespace ortan::testing
