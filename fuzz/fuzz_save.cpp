// Fuzzes loading a save from arbitrary database bytes (as they are once the seal is off). The
// bytes are read as a plain database, so the fuzzer reaches the database reader and our
// loading code instead of stopping at the cipher's page check.
//
// XIAYING_FUZZ_SEED_OUT=FILE writes a valid plain save to FILE (the seed corpus) and exits.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "data/save_file.h"
#include "data/table_store.h"

namespace {

void WriteSeed(const char* file) {
  data::CreateSaveDatabase(file, "");
  data::OpenStore(std::string("Data Source=") + file + ";Jet OLEDB:Database Password=;");
  data::Query(data::StoreQuery{"Save1", {}});
  data::AddRow();
  data::Set("ID", data::StoreValue::Text("侠客"));
  data::Set("ZhiYe", data::StoreValue::Text("战士"));
  data::Set("Level", data::StoreValue::Number(3));
  data::Set("M1", data::StoreValue::Text("F12"));
  data::CommitRow();
  data::CloseQuery();
  data::Query(data::StoreQuery{"Save2", {}});
  for (int slot = 1; slot <= 6; ++slot) {
    data::AddRow();
    data::Set("ID", data::StoreValue::Text("侠客"));
    data::Set("No", data::StoreValue::Number(slot * 20));
    data::Set("Name", data::StoreValue::Text(slot == 5 ? "布衣" : " "));
    data::CommitRow();
  }
  data::CloseStore();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* seed = std::getenv("XIAYING_FUZZ_SEED_OUT")) {
    WriteSeed(seed);
    std::exit(0);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static const std::string file = [] {
    std::string pattern = "/tmp/xiaying-fuzz-save-XXXXXX";
    int fd = mkstemp(pattern.data());
    if (fd < 0) std::abort();
    close(fd);
    return pattern;
  }();
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
  try {
    data::ReadSaveDatabase(file, "侠客", "");
  } catch (const data::SaveError&) {
  }
  if (data::StoreIsOpen()) std::abort();  // every failure closes the store
  return 0;
}
