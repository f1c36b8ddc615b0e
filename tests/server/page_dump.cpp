// Writes the student's page into a folder: "/" as index.html, the others under their own names.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "server/page/student_page.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: page_dump FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  for (const ortan::PageAsset& asset : ortan::StudentPageAssets()) {
    const std::string name = asset.path == "/" ? "index.html" : std::string(asset.path.substr(1));
    std::ofstream file(folder / name, std::ios::binary);
    file << asset.body;
    if (!file.flush()) {
      std::cerr << "page_dump: cannot write " << (folder / name).string() << '\n';
      return 1;
    }
  }
  return 0;
}
