// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mistakes/Mistake.h"

#include <array>

namespace {

// One row of the table that serves lookups in both directions, by mistake and by key. The views
// point at string literals, which live as long as the program, so callers may keep them.
struct MistakeText {
    Mistake mistake;
    // Must differ from row to row, as the search by key stops at the first match.
    std::string_view key;
    std::string_view name;
    std::string_view explanation;
};

// Places are named 个位、十位、百位, or 低一位 / 高一位 from the column in
// question, so that no text can be read the wrong way round.
constexpr std::array kTexts{
    MistakeText{Mistake::None, "", "", ""},
    MistakeText{Mistake::ForgotCarry, "forgot_carry", "忘了进位",
                "相加满十要向高一位进 1（满十进一）。孩子没有加上低一位进上来的 1，或者这一位满十了却没有向高一位进 1。"},
    MistakeText{Mistake::ExtraCarry, "extra_carry", "多进了位",
                "这一位多加了 1：低一位相加不满十、没有进位，却加了 1；或者把低一位进上来的 1 加了两次。"},
    MistakeText{Mistake::SumWrittenWhole, "sum_written_whole", "满十没进位，两位都写下",
                "这一位相加满十，孩子把整个和（比如 15）都写在这一位下面，高一位也就少进了 1。满十只写个位上的数，1 进到高一位。"},
    MistakeText{Mistake::ForgotBorrow, "forgot_borrow", "该退位没退位",
                "这一位不够减（借给低一位 1 以后再看），要从高一位退 1 当十再减，孩子却用下面的数减了上面的数。"},
    MistakeText{Mistake::BorrowNotLowered, "borrow_not_lowered", "退位后没减 1",
                "低一位从这一位借走了 1，这一位要先减去这个 1 再算，孩子忘了减。这一位上面是 0，或者上下两个数相同时，最容易忘。"},
    MistakeText{Mistake::ZeroWhenShort, "zero_when_short", "不够减写 0",
                "这一位上面的数比下面的小，不够减，孩子直接写了 0。不够减要从高一位退 1 当十，再减。"},
    MistakeText{Mistake::WrongOperation, "wrong_operation", "加减弄反了",
                "该做加法时做了减法，或该做减法时做了加法，要先看清运算符号。"},
    MistakeText{Mistake::OffByOne, "off_by_one", "差了 1",
                "答案只比正确的多 1 或少 1，多半是数数或凑十时差了一个。"},
    MistakeText{Mistake::DigitsSwapped, "digits_swapped", "数字写反了",
                "数字都对，顺序反了，比如 52 写成了 25。写得数时，个位写在最右边。"},
    MistakeText{Mistake::OtherColumn, "other_column", "数位没对齐",
                "拿了别的数位上的数来算，或者两个数没有右端对齐。个位要和个位对齐、十位和十位对齐。"},
    MistakeText{Mistake::Other, "other", "其他错误", "看不出是哪一种错误，可以和孩子一起再算一遍。"},
};

// Searches by value, so the rows need not follow the order of the enum.
const MistakeText& TextOf(Mistake mistake)
{
    for (const MistakeText& text : kTexts)
        if (text.mistake == mistake)
            return text;
    // Relies on the Other row staying last in kTexts; a row added after it would become the answer
    // for a mistake without a row.
    return kTexts.back();
}

} // namespace

std::string_view MistakeKey(Mistake mistake)
{
    return TextOf(mistake).key;
}

// The reverse of MistakeKey for every mistake in the table. The match is exact, including case, so
// "Other_column" is not found although "other_column" is.
Mistake MistakeFromKey(std::string_view key)
{
    for (const MistakeText& text : kTexts)
        if (text.key == key)
            return text.mistake;
    // An unknown key is not an error and gives the same result as the key "other", so the caller
    // cannot tell the two apart.
    return Mistake::Other;
}

// A mistake without a row gets the name of Other, and its key and explanation fall back the same
// way, so the three texts stay in step.
std::string_view MistakeName(Mistake mistake)
{
    return TextOf(mistake).name;
}

std::string_view MistakeExplanation(Mistake mistake)
{
    return TextOf(mistake).explanation;
}
