#pragma once

#include <string>
#include <vector>

#include "tools/tool_fixture.h"

namespace ortan {

inline const std::string kSmallClass =
    "group,number,name\n"
    "1,1,Абрамов А.А.\n"
    "2,5,\"Петров, П.П.\"\n"
    "12,40,Яковлева Ё.Ю.\n";

using RegisterCommands = ToolTest;

// The commands that only read the register, each with the arguments that follow the register.
inline const std::vector<std::vector<std::string>> kReadingCommands = {
    {"list"}, {"show", "1", "1"}, {"export"}, {"report"}, {"history"}};

}  // namespace ortan
