// Writes the student's page as a C++ source that the service is built with: every file made from
// the window's design, its script and the program's icon, each as it is and compressed with gzip,
// so that the service compresses nothing while it runs.
//   make_page_files OUTPUT.cpp ICON
#include <zlib.h>

#include <cstddef>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "server/page/page_files.h"

namespace {

// gzip at its best compression, with no name and no time in its header: the same files give the
// same bytes in every build.
std::string Gzip(std::string_view data) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) !=
      Z_OK) {
    throw std::runtime_error("deflateInit2 failed");
  }
  std::string compressed(deflateBound(&stream, static_cast<uLong>(data.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
  stream.avail_out = static_cast<uInt>(compressed.size());
  const int result = deflate(&stream, Z_FINISH);
  compressed.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("deflate did not finish");
  return compressed;
}

// A string literal of any bytes, in lines of about 100 characters. Every byte that is not
// printable ASCII, and the quote, the backslash and the question mark, is an octal escape of
// three digits, which no digit after it can lengthen.
std::string Literal(std::string_view bytes) {
  std::string literal = "\"";
  std::size_t lineStart = 0;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\' && c != '?') {
      literal += c;
    } else {
      literal += '\\';
      literal += static_cast<char>('0' + (byte >> 6));
      literal += static_cast<char>('0' + ((byte >> 3) & 7));
      literal += static_cast<char>('0' + (byte & 7));
    }
    if (literal.size() - lineStart >= 100) {
      literal += "\"\n    \"";
      lineStart = literal.size() - 5;
    }
  }
  return literal + '"';
}

std::string Source(const std::vector<ortan::PageFile>& files) {
  std::string source =
      "// Made by make_page_files from the window's design, student.js and the program's icon.\n"
      "#include \"server/page/student_page.h\"\n\nnamespace ortan {\n\nnamespace {\n\n";
  std::string table;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const ortan::PageFile& file = files[i];
    const std::string body = "kBody" + std::to_string(i);
    source += "constexpr char " + body + "[] =\n    " + Literal(file.body) + ";\n";
    std::string gzip = "{}";
    if (file.text) {
      const std::string name = "kGzip" + std::to_string(i);
      source += "constexpr char " + name + "[] =\n    " + Literal(Gzip(file.body)) + ";\n";
      gzip = "{" + name + ", sizeof " + name + " - 1}";
    }
    table += "      {" + Literal(file.path) + ", " + Literal(file.contentType) + ", {" + body +
             ", sizeof " + body + " - 1}, " + gzip + "},\n";
  }
  source +=
      "\n}  // namespace\n\nconst std::vector<PageAsset>& StudentPageAssets() {\n"
      "  static const std::vector<PageAsset> assets{\n" +
      table + "  };\n  return assets;\n}\n\n}  // namespace ortan\n";
  return source;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_page_files OUTPUT.cpp ICON\n";
    return 2;
  }
  try {
    std::ifstream iconFile(argv[2], std::ios::binary);
    std::ostringstream icon;
    icon << iconFile.rdbuf();
    if (!iconFile.is_open() || !icon || icon.view().empty()) {
      throw std::runtime_error(std::string("cannot read ") + argv[2]);
    }
    const std::string source = Source(ortan::MakePageFiles(std::move(icon).str()));
    std::ofstream output(argv[1], std::ios::binary);
    output << source;
    if (!output.flush()) throw std::runtime_error(std::string("cannot write ") + argv[1]);
  } catch (const std::exception& failure) {
    std::cerr << "make_page_files: " << failure.what() << '\n';
    return 1;
  }
  return 0;
}
