// Worlds for demos played through the real program.
#include "support/demo_world.h"

#include "data/seal.h"
#include "data/table_store.h"

namespace testing_support {

namespace fs = std::filesystem;

// Adds monster kinds to the normal difficulty's table of a world, keeping the table sealed.
void AddMonsterKinds(const fs::path& world, const std::vector<KindRow>& rows) {
  fs::path table = world / "date/Rpg/21.dat";
  data::Unseal(table);
  data::OpenStore(data::ConnectionText(table.string()));
  data::Query(data::StoreQuery{"Mon1", {}});
  for (const KindRow& k : rows) {
    data::AddRow();
    auto number = [](const char* column, int v) { data::Set(column, data::StoreValue::Number(v)); };
    data::Set("MonName", data::StoreValue::Text(k.name));
    data::Set("Wav", data::StoreValue::Text("鸡"));
    data::Set("Items", data::StoreValue::Text(k.items));
    number("Pic", k.pic);
    number("Hp", k.hp);
    number("Dc", k.dc);
    number("DcMax", k.dcMax);
    number("Nb", k.nb);
    number("Ex", k.ex);
    number("Eye", k.eye);
    number("Type", 1);
    number("ActType", k.actType);
    number("DcSpeed", k.dcSpeed);
    number("StepSpeed", 4);
    number("DcSleep", k.dcSleep);
    for (const char* c : {"R", "G", "B", "A"}) number(c, 255);
    data::CommitRow();
  }
  data::CloseQuery();
  data::CloseStore();
  data::Seal(table);
}

}  // namespace testing_support
