#pragma once

#include <string>
#include <vector>

namespace ortan {

// The command-line arguments after the program name, as UTF-8 whatever the system's code page.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Makes the standard output and error pass the tool's bytes unchanged: UTF-8 text with "\n"
// line ends, shown as UTF-8 by a console.
void UseUtf8Output();

}  // namespace ortan
