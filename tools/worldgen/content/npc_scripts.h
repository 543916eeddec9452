// npc_scripts: the NPCs' dialogue scripts, one text file each, as designers write them:
// content/scripts/<sub-map name>/<NPC code>.txt. The NPC table is keyed by the code and the
// sub-map's name, which the folder and file names give.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

// One script file, read and checked.
struct NpcScriptSource {
  std::string SubMap;  // the folder's name: the name of the sub-map the NPC stands in
  std::string Code;    // the file's name without ".txt": the code the map's NPC cell carries
  std::string File;    // "scripts/<sub-map>/<code>.txt", the name errors and the linter use
  std::vector<std::string> Lines;  // the file's lines as written, without line ends
};

// The folder under the content folder.
inline constexpr const char* NpcScriptFolder = "scripts";

// Reads every "*.txt" under contentDir/scripts/<sub-map>/, ordered by sub-map and code so that
// builds are repeatable. A script may not hold "@" (the game's own line separator) nor more
// than 999 lines; a file that is not UTF-8 text is refused. Throws CsvError naming the file and
// line. A missing folder is an empty world.
std::vector<NpcScriptSource> ReadNpcScripts(const std::filesystem::path& contentDir);

// Reads and checks one script file as ReadNpcScripts does, for the sub-map named by its folder.
// Throws CsvError naming the file and line.
NpcScriptSource ReadNpcScript(const std::filesystem::path& file, const std::string& subMap);

// The script as the NPC table holds it: the lines joined by CR LF, the game's line break.
std::string JoinScriptLines(const std::vector<std::string>& lines);
