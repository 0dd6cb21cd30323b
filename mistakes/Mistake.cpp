#include "mistakes/Mistake.h"

#include <array>

namespace {

struct MistakeText {
    Mistake mistake;
    std::string_view key;
    std::string_view name;
    std::string_view explanation;
};

constexpr std::array kTexts{
    MistakeText{Mistake::None, "", "", ""},
    MistakeText{Mistake::ForgotCarry, "forgot_carry", "忘了进位",
                "相加满十要向前一位进 1（满十进一）。孩子没有把右边一位进上来的 1 加上，或者只写了个位、没把 1 进到前一位。"},
    MistakeText{Mistake::ExtraCarry, "extra_carry", "多进了位",
                "前一位相加不满十，不用进位，孩子却在这一位多加了 1。"},
    MistakeText{Mistake::ForgotBorrow, "forgot_borrow", "该退位没退位",
                "这一位上面的数比下面的小，要从前一位退 1 当十（破十法），孩子却用大数减了小数。"},
    MistakeText{Mistake::BorrowNotLowered, "borrow_not_lowered", "退位后没减 1",
                "右边一位（低位）已经从这一位退了 1，这一位要先减去退掉的 1 再算，孩子忘了减。"},
    MistakeText{Mistake::WrongOperation, "wrong_operation", "加减弄反了",
                "该做加法时做了减法，或该做减法时做了加法，要先看清运算符号。"},
    MistakeText{Mistake::OffByOne, "off_by_one", "差了 1",
                "答案只比正确的多 1 或少 1，多半是数数或凑十时差了一个。"},
    MistakeText{Mistake::DigitsSwapped, "digits_swapped", "数字写反了",
                "数字都对，顺序反了，比如 52 写成了 25，要记住从高位往低位写。"},
    MistakeText{Mistake::OtherColumn, "other_column", "算错了数位",
                "写的是另一位的答案，多半是数位没对齐，个位要和个位对齐、十位和十位对齐。"},
    MistakeText{Mistake::Other, "other", "其他错误", "看不出是哪一种错误，可以和孩子一起再算一遍。"},
};

const MistakeText& TextOf(Mistake mistake)
{
    for (const MistakeText& text : kTexts)
        if (text.mistake == mistake)
            return text;
    return kTexts.back();
}

} // namespace

std::string_view MistakeKey(Mistake mistake)
{
    return TextOf(mistake).key;
}

Mistake MistakeFromKey(std::string_view key)
{
    for (const MistakeText& text : kTexts)
        if (text.key == key)
            return text.mistake;
    return Mistake::Other;
}

std::string_view MistakeName(Mistake mistake)
{
    return TextOf(mistake).name;
}

std::string_view MistakeExplanation(Mistake mistake)
{
    return TextOf(mistake).explanation;
}
