// Feeds arbitrary bytes to the module file reader. Whatever it accepts must
// write back to a file that reads as the same cells and writes the same
// bytes again.
#include "files/ModuleFileCodec.h"
#include "files/ModuleFileLayout.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ModuleFileCodec::ReadResult first = ModuleFileCodec::read(bytes);
    if (!first.ok()) return 0;

    const auto& content = first.content;
    const auto& segments = ModuleFileLayout::segmentsFor(content.typeCode);
    if (content.tables.size() != segments.size()) __builtin_trap();
    for (std::size_t s = 0; s < segments.size(); ++s)
        if (content.tables[s].size() != static_cast<std::size_t>(segments[s].count)) __builtin_trap();

    const std::string written = ModuleFileCodec::write(content);
    const ModuleFileCodec::ReadResult second = ModuleFileCodec::read(written);
    if (!second.ok() || second.content.typeCode != content.typeCode) __builtin_trap();
    for (std::size_t s = 0; s < segments.size(); ++s)
        for (std::size_t i = 0; i < content.tables[s].size(); ++i) {
            const Cell& a = content.tables[s][i];
            const Cell& b = second.content.tables[s][i];
            // A text of digits reads back as its number; every other cell keeps its form.
            if (!(a.sameStoredForm(b) || (a.isText() && b.isNumber() && a == b))) __builtin_trap();
        }
    if (ModuleFileCodec::write(second.content) != written) __builtin_trap();
    return 0;
}
