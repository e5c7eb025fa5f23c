// libFuzzer target: any bytes as the statistics file. Reading must never crash or hang, and
// what it reads must survive writing and reading again unchanged.
#include "statistikdatei.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view inhalt(reinterpret_cast<const char*>(daten), groesse);
    const taku::Zaehlerstaende gelesen = taku::statistik_lesen(inhalt);
    if (taku::statistik_lesen(taku::statistik_schreiben(gelesen)) != gelesen)
        std::abort();
    return 0;
}
