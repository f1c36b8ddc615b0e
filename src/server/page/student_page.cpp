/*
 * Chooses what a request for a page file gets: the plain body or the one compressed beforehand.
 * AnswerFor asks AcceptsGzip, which splits the Accept-Encoding header at commas and leaves each
 * item's weight to ZeroWeight. Bodies are passed on as views, so the asset's text must outlive the
 * answer.
 */
#include "server/page/student_page.h"

#include <cctype>
#include <cstddef>

namespace ortan {

namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Ignores case in the given text only, so the wanted word must be in lower case.
bool SameLetters(std::string_view given, std::string_view wanted) {
  if (given.size() != wanted.size()) return false;
  for (std::size_t i = 0; i < given.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(given[i])) != wanted[i]) return false;
  }
  return true;
}

// A weight says "not acceptable" only when it is zero: "0", "0.", "0.000".
bool ZeroWeight(std::string_view parameters) {
  for (std::size_t at = 0; at < parameters.size();) {
    const std::size_t end = std::min(parameters.find(';', at), parameters.size());
    const std::string_view parameter = Trimmed(parameters.substr(at, end - at));
    at = end + 1;
    const std::size_t equals = parameter.find('=');
    if (equals == std::string_view::npos ||
        !SameLetters(Trimmed(parameter.substr(0, equals)), "q")) {
      continue;
    }
    const std::string_view weight = Trimmed(parameter.substr(equals + 1));
    if (weight.empty() || weight[0] != '0') return false;
    // "0.000" has nothing but zeros and dots and counts as zero; "0.5" does not.
    return weight.find_first_not_of("0.", 1) == std::string_view::npos;
  }
  return false;
}

}  // namespace

// gzip (or its old name x-gzip) is taken where it is named with a weight above zero, or where
// "*" is and gzip is not named.
bool AcceptsGzip(std::string_view acceptEncoding) {
  bool named = false;
  bool taken = false;
  bool anyTaken = false;
  // An empty header still gives one empty item, which matches nothing, so the answer is no.
  for (std::size_t at = 0; at <= acceptEncoding.size();) {
    const std::size_t end = std::min(acceptEncoding.find(',', at), acceptEncoding.size());
    const std::string_view item = acceptEncoding.substr(at, end - at);
    at = end + 1;
    const std::size_t semicolon = std::min(item.find(';'), item.size());
    const std::string_view coding = Trimmed(item.substr(0, semicolon));
    const bool zero = ZeroWeight(item.substr(std::min(semicolon + 1, item.size())));
    if (SameLetters(coding, "gzip") || SameLetters(coding, "x-gzip")) {
      named = true;
      taken = taken || !zero;
    } else if (coding == "*") {
      // Kept apart from the named result, so "gzip;q=0, *" still refuses gzip.
      anyTaken = !zero;
    }
  }
  return named ? taken : anyTaken;
}

PageAnswer AnswerFor(const PageAsset& asset, std::string_view acceptEncoding) {
  PageAnswer answer{.body = asset.body, .headers = {{"Cache-Control", "no-cache"}}};
  // A file without a compressed body is the same for every request and needs no Vary header.
  if (asset.gzipBody.empty()) return answer;
  // Caches keep the two bodies apart.
  answer.headers.emplace_back("Vary", "Accept-Encoding");
  if (AcceptsGzip(acceptEncoding)) {
    answer.body = asset.gzipBody;
    answer.headers.emplace_back("Content-Encoding", "gzip");
  }
  return answer;
}

}  // namespace ortan
