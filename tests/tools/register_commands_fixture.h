#pragma once

#include <string>

#include "tools/tool_fixture.h"

namespace ortan {

inline const std::string kSmallClass =
    "group,number,name\n"
    "1,1,Абрамов А.А.\n"
    "2,5,\"Петров, П.П.\"\n"
    "12,40,Яковлева Ё.Ю.\n";

using RegisterCommands = ToolTest;

}  // namespace ortan
