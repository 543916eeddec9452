// Only the platform layer may include the libraries it stands for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace {

namespace fs = std::filesystem;

TEST(Layering, OnlyThePlatformIncludesPlatformLibraries) {
  const std::regex forbidden(
      R"(#\s*include\s*[<"](SDL[^>"]*|backends/[^>"]*|sqlcipher/[^>"]*|zip\.h|asio[^>"]*|iconv\.h|fontconfig/[^>"]*)[>"])");
  int checked = 0;
  for (const auto& entry : fs::recursive_directory_iterator(XIAYING_SOURCE_TREE)) {
    if (!entry.is_regular_file()) continue;
    fs::path rel = fs::relative(entry.path(), XIAYING_SOURCE_TREE);
    if (*rel.begin() == "platform") continue;
    std::ifstream in(entry.path());
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
      ++lineNo;
      EXPECT_FALSE(std::regex_search(line, forbidden)) << rel << ":" << lineNo << ": " << line;
    }
    ++checked;
  }
  EXPECT_GT(checked, 10);
}

}  // namespace
