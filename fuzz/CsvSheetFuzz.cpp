// Feeds arbitrary bytes to the CSV sheet reader and its three table loaders
// (the first byte picks the loader; the rest is the sheet). Every cell must
// read as a finite number or zero, and a loader must fill its table or refuse
// the sheet with an error.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFolder.hpp"
#include "idle_engine/CsvSheet.hpp"
#include "idle_engine/PopulateExerciseData.hpp"
#include "idle_engine/PopulateMuscleExerciseData.hpp"
#include "idle_engine/PopulateStaminaData.hpp"

namespace {

using namespace Dovrak::IdleGameEngine;

const FuzzSupport::FuzzFolder& Folder() {
    static const FuzzSupport::FuzzFolder folder;
    return folder;
}

template <class Loader, class Table>
void Load(Table& table) {
    Loader loader;
    loader.fileName = "sheet";
    const auto loaded = loader.SetUp(Folder().Root(), table);
    if (!loaded && loaded.error().Text().empty()) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const CsvSheet sheet = CsvSheet::Parse(text);
    for (std::size_t row = 0; row < sheet.DataRows().size(); ++row) {
        // One column past the row's last, which must read as zero too.
        for (std::size_t column = 0; column <= sheet.DataRows()[row].size(); ++column) {
            if (!std::isfinite(sheet.FloatCell(row, column)) ||
                !std::isfinite(sheet.AmountCell(row, column).RealValue())) {
                __builtin_trap();
            }
        }
    }

    Folder().Write("_Brawnex/Data/sheet.csv", text);
    switch (data[0] % 3) {
        case 0: {
            IdleInfoData table;
            Load<PopulateExerciseData>(table);
            break;
        }
        case 1: {
            IdleInfoData table;
            Load<PopulateMuscleExerciseData>(table);
            break;
        }
        default: {
            IdleUnitData table;
            Load<PopulateStaminaData>(table);
            break;
        }
    }
    return 0;
}
