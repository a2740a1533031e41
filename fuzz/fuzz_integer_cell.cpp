/*
 * Reads the input as one integer cell: a value that is accepted must survive being written and
 * read again, and a refused text must come back with exactly the message that quotes all of it.
 */
#include "FuzzOutcome.h"

#include "converter/IntegerCell.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace runovnik;
    const std::string_view text = fuzz::AsText(data, size);
    const std::string refusal = "'" + std::string(text) + "' is not a valid integer value";
    fuzz::ExpectValueOrMessage(
        [&] {
            const std::int32_t value = ReadIntegerCell(text);
            // What the cells write must read back as the same number.
            if (ReadIntegerCell(WriteIntegerCell(value)) != value)
                fuzz::Fail("written value reads back differently", text);
        },
        [&](std::string_view message) { return message == refusal; });
    return 0;
}
