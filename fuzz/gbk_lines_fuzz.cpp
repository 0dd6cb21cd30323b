// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
// Text files as GBK line lists: splitting, decoding and cutting names.
#include "FuzzSupport.h"

#include "platform/Gbk.h"
#include "platform/TextFile.h"

#include <QString>

// Takes the input through splitting, decoding and cutting under both treatments of the NUL byte.
// Each line found is also added to a fresh text, which must split into the same list again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes = Bytes(data, size);
    for (const NulByte nul : {NulByte::EndsText, NulByte::Dropped}) {
        const Lines lines = SplitLines(bytes, nul);
        std::string written;
        for (const std::string& line : lines) {
            // The explicit length 3 keeps the NUL in the set; without it the string would end
            // before that byte.
            Expect(line.find_first_of(std::string("\r\n\0", 3)) == std::string::npos,
                   "a line holds no line break and no NUL");
            written += line + "\r\n";
            const QString text = FromGbk(line);
            Expect(text.size() <= qsizetype(line.size()), "decoding never makes more characters than bytes");
            // Odd and even limits let a cut fall on either byte of a two-byte character.
            for (const size_t max : {0, 1, 2, 9, 10, 11}) {
                const std::string cut = CutGbk(line, max);
                Expect(cut.size() <= max && line.compare(0, cut.size(), cut) == 0,
                       "a cut name is a prefix within the limit");
            }
        }
        Expect(SplitLines(written, nul) == lines, "lines written out read back the same");
    }
    return 0;
}
