// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/AnimationScript.h"

#include "common/AppDir.h"
#include "common/Elsewhere.h"
#include "platform/AppError.h"
#include "platform/Gbk.h"
#include "platform/Numbers.h"
#include "platform/PictureFiles.h"
#include "platform/PixelScale.h"
#include "platform/TextFile.h"

#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <array>
#include <future>
#include <map>
#include <utility>

namespace {

constexpr std::array<std::pair<const char*, CharacterId>, 4> kCharacterNames{{
    {"anbutterfly", anButterFly},
    {"anoldsheep", anOldSheep},
    {"anwolf", anWolf},
    {"anwoolly", anWoolly},
}};

constexpr std::array<std::pair<const char*, ActionKind>, 5> kActionNames{{
    {"akright", akRight},
    {"akleft", akLeft},
    {"akthink", akThink},
    {"akyes", akYes},
    {"akno", akNo},
}};

// Only A to Z: the script's other bytes (GBK) stay as they are, the second
// byte of a double-byte character included, though it may look like a letter.
std::string LowerAscii(std::string text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x81 && byte <= 0xFE)
            ++i;
        else if (byte >= 'A' && byte <= 'Z')
            text[i] = char(byte - 'A' + 'a');
    }
    return text;
}

// Script text in messages, which are UTF-8.
std::string Shown(const std::string& gbk)
{
    return FromGbk(gbk).toStdString();
}

template <typename Value, size_t N>
std::optional<Value> Lookup(const std::array<std::pair<const char*, Value>, N>& names, const std::string& text)
{
    const std::string lower = LowerAscii(text);
    for (const auto& [name, value] : names)
        if (lower == name)
            return value;
    return std::nullopt;
}

struct Cut {
    std::string before;
    std::string after;
};

// The text before the first `mark` and the text after it. Without the mark
// nothing comes before it and the whole text after it.
Cut CutAt(const std::string& text, char mark)
{
    const size_t at = text.find(mark);
    if (at == std::string::npos)
        return {std::string(), text};
    return {text.substr(0, at), text.substr(at + 1)};
}

bool Contains(const std::string& text, const char* key)
{
    return text.find(key) != std::string::npos;
}

// A key's value: everything after the first "=" of the text, which may lie
// before the key itself.
std::string ValueOf(const std::string& text)
{
    return CutAt(text, '=').after;
}

int32_t Lenient(const std::string& text)
{
    return LenientInt(text, NumberBase::DecimalOrHex);
}

int32_t Strict(const std::string& text)
{
    return StrictInt(text, NumberBase::DecimalOrHex);
}

int32_t Position(const std::string& text)
{
    return std::clamp(Lenient(text), -kMaxPosition, kMaxPosition);
}

// "[" already taken off: frame "," offset x "," offset y "," delay "]".
rKeyFrame ReadKey(std::string& text)
{
    rKeyFrame key;
    Cut cut = CutAt(text, ',');
    key.Frame = Lenient(cut.before);
    cut = CutAt(cut.after, ',');
    key.OffsetX = Position(cut.before);
    cut = CutAt(cut.after, ',');
    key.OffsetY = Position(cut.before);
    cut = CutAt(cut.after, ']');
    key.Delay = Lenient(cut.before);
    text = cut.after;
    return key;
}

class ScriptReader {
public:
    ScriptReader(std::string path, const PictureLoader& loadPicture, double scale)
        : path_(std::move(path)), loadPicture_(loadPicture), scale_(scale)
    {
    }

    CharacterList Read(const Lines& lines)
    {
        for (const std::string& line : lines) {
            ++lineNumber_;
            ReadLine(LowerAscii(line));
        }
        // A block still open at the end of the file adds no character.
        for (size_t i = 0; i < characters_.size(); ++i) {
            if (characters_[i]->Actions.empty()) {
                lineNumber_ = endLines_[i];
                Fail("the character has no action");
            }
        }
        return std::move(characters_);
    }

private:
    // Each test works on what the earlier ones left of the line, so a value
    // that contains a later key is handled as that key too.
    void ReadLine(std::string text)
    {
        if (Contains(text, "begin")) {
            open_ = std::make_unique<rAnimation>();
            current_ = open_.get();
        }
        if (Contains(text, "name=")) {
            text = ValueOf(text);
            Current().Character = Named(CharacterFromName(text), "character", text);
        }
        if (Contains(text, "pic=")) {
            text = ValueOf(text);
            Current().PicName = text;
        }
        if (Contains(text, "cell=")) {
            const Cut width = CutAt(ValueOf(text), ',');
            Current().CellWidth = Lenient(width.before);
            text = width.after;
            Current().CellHeight = Lenient(text);
            // A character already ended has its picture to be measured against.
            if (!open_)
                CheckCell(Current(), lineNumber_);
            cellLine_ = lineNumber_;
        }
        if (Contains(text, "pos=")) {
            const Cut x = CutAt(ValueOf(text), ',');
            const Cut y = CutAt(x.after, ',');
            text = y.after;
            Current().Layer.X = Position(x.before);
            Current().Layer.Y = Position(y.before);
            Current().Layer.Z = Lenient(text);
        }
        if (Contains(text, "curact=")) {
            text = ValueOf(text);
            Current().CurAction = Named(ActionFromName(text), "action", text);
        }
        if (Contains(text, "action=")) {
            ReadAction(ValueOf(text));
            text.clear();
        }
        if (Contains(text, "end"))
            End();
    }

    // row "," frames "," action name "," interval, then key entries. What
    // is left after the key entries is read as a new header for the same
    // action, replacing what was read so far.
    void ReadAction(std::string text)
    {
        rAnimation& character = Current();
        rAction action;
        while (!text.empty()) {
            action.CurFrame = 0;
            Cut cut = CutAt(text, ',');
            action.Row = Strict(cut.before);
            cut = CutAt(cut.after, ',');
            action.FrameCount = Strict(cut.before);
            if (action.FrameCount < 0 || action.FrameCount > Bitmap::kMaxSide)
                Fail("frame count " + std::to_string(action.FrameCount) + " is not between 0 and "
                     + std::to_string(Bitmap::kMaxSide));
            cut = CutAt(cut.after, ',');
            action.Kind = Named(ActionFromName(cut.before), "action", cut.before);
            text = cut.after;
            const size_t bracket = text.find('[');
            if (bracket != std::string::npos) {
                action.Interval = Strict(text.substr(0, bracket));
                text.erase(0, bracket);
            } else {
                action.Interval = Strict(text);
                text.clear();
            }
            action.Keys.clear();
            while (Contains(text, "]")) {
                const char first = text.front();
                text.erase(0, 1);
                if (first == '[')
                    action.Keys.push_back(ReadKey(text));
            }
        }
        character.Actions.push_back(std::move(action));
    }

    // Loads the picture, gives the layer its sheet and adds the character. The
    // character stays the current one until the next "begin".
    void End()
    {
        if (!open_)
            Fail(current_ ? "\"end\" without a new \"begin\"" : "statement before the first \"begin\"");
        rAnimation& character = *open_;
        character.Strip = loadPicture_(character.PicName);
        CheckCell(character, cellLine_);
        character.Scale = scale_;
        // The cell keeps this size; until its first frame shows it is blank.
        character.Layer.Sheet = &character.Strip;
        character.Layer.Cell.width = ToPixels(character.CellWidth, scale_);
        character.Layer.Cell.height = ToPixels(character.CellHeight, scale_);
        ShowNoCell(character);
        character.Layer.Opacity = -1;
        characters_.push_back(std::move(open_));
        endLines_.push_back(lineNumber_);
    }

    // A cell is never larger than the picture it is cut from, whose size the
    // picture reader bounds.
    void CheckCell(const rAnimation& character, int line) const
    {
        const int32_t w = character.CellWidth;
        const int32_t h = character.CellHeight;
        // Compared in pixels, as the cell is cut from the picture.
        const auto fits = [this](int32_t units, int pixels) { return units * scale_ + 0.5 < pixels + 1.0; };
        if (w >= 0 && h >= 0 && fits(w, character.Strip.Width()) && fits(h, character.Strip.Height()))
            return;
        throw AppError(path_ + " line " + std::to_string(line) + ": the cell " + std::to_string(w) + "x"
                       + std::to_string(h) + " does not fit the picture " + Shown(character.PicName) + " ("
                       + std::to_string(ToUnits(character.Strip.Width(), scale_)) + "x"
                       + std::to_string(ToUnits(character.Strip.Height(), scale_)) + ")");
    }

    rAnimation& Current()
    {
        if (!current_)
            Fail("statement before the first \"begin\"");
        return *current_;
    }

    template <typename Value>
    Value Named(std::optional<Value> value, const char* what, const std::string& text)
    {
        if (!value)
            Fail(std::string("unknown ") + what + " name '" + Shown(text) + "'");
        return *value;
    }

    [[noreturn]] void Fail(const std::string& what) const
    {
        throw AppError(path_ + " line " + std::to_string(lineNumber_) + ": " + what);
    }

    std::string path_;
    const PictureLoader& loadPicture_;
    double scale_ = 1;
    int lineNumber_ = 0;
    int cellLine_ = 0;                   // the last "cell=" line
    CharacterList characters_;
    std::vector<int> endLines_;          // the line of each character's "end"
    std::unique_ptr<rAnimation> open_;   // begun, not yet ended
    rAnimation* current_ = nullptr;      // open_, or the character the last "end" added
};

} // namespace

std::optional<CharacterId> CharacterFromName(const std::string& text)
{
    return Lookup(kCharacterNames, text);
}

std::optional<ActionKind> ActionFromName(const std::string& text)
{
    return Lookup(kActionNames, text);
}

CharacterList ReadAnimationScript(const std::string& path, double scale)
{
    if (!QFileInfo::exists(QString::fromStdString(path)))
        return {};
    // Picture names are GBK bytes like the rest of the script; paths are UTF-8.
    const auto load = [scale](const std::string& picName) {
        return LoadSparsePictureAt(DataPath("Pictures", Shown(picName)), scale, kSheetBlank);
    };
    const Lines lines = LoadLines(path);
    // The characters' pictures are the largest of the game: the first few the
    // script names start loading at once, side by side, and the reader takes
    // each when it comes to it (any other, or one named again, it loads then).
    constexpr size_t kLoadedAhead = 8;
    std::map<std::string, std::future<SparseBitmap>> ahead;
    for (const std::string& line : lines)
        if (Contains(line, "pic=") && ahead.size() < kLoadedAhead) {
            const std::string name = ValueOf(line);
            if (ahead.count(name) == 0)
                ahead.emplace(name, StartElsewhere(load, name));
        }
    return ParseAnimationScript(
        lines, path,
        [&](const std::string& picName) {
            const auto found = ahead.find(picName);
            return found != ahead.end() && found->second.valid() ? found->second.get() : load(picName);
        },
        scale);
}

CharacterList ParseAnimationScript(const Lines& lines, const std::string& path, const PictureLoader& loadPicture,
                                   double scale)
{
    return ScriptReader(path, loadPicture, scale).Read(lines);
}
