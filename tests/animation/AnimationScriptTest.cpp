// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnimationFixture.h"

#include "animation/AnimationScript.h"
#include "platform/AppError.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// A complete block for one wolf; `extra` goes in just before its "end".
// Its lines are numbered 1 to 7, the extra lines from 8 on.
Lines Block(const Lines& extra = {})
{
    // A key repeated in `extra` comes after its default here, so the later value wins, while an
    // extra "action=" line is appended as the block's second action.
    Lines lines{"begin",          "name=anwolf", "pic=strip.bmp",          "cell=4,3",
                "pos=1,2,3",      "curact=akthink", "action=0,2,akthink,100"};
    lines.insert(lines.end(), extra.begin(), extra.end());
    lines.push_back("end");
    return lines;
}

// Every script in these tests can name strip.bmp without writing it first; tests that need another
// picture write it themselves before reading.
class AnimationScript : public AnimationFixture {
protected:
    // Eight columns of 4 pixels and six rows of 3 give a picture of 32 x 18, the size that the
    // messages about cells quote.
    void SetUp() override { WriteStrip("strip.bmp", 4, 3, 8, 6); }

    // The message of the error that reading the script raises.
    std::string ErrorOf(const Lines& script)
    {
        // This puts the given script in place of the one written before, so a test can call
        // ErrorOf repeatedly with different scripts.
        WriteScript(script);
        try {
            // The characters are dropped, since only the failure matters. An exception of another
            // type is not caught here and fails the test by itself.
            Read();
        } catch (const AppError& error) {
            return error.what();
        }
        // A script that loads without error returns this text, which matches no expected message,
        // so the comparison fails visibly instead of passing on an empty string.
        return "<no error>";
    }

    // Builds the whole message, path and line number included, for errors tied to a statement.
    // Errors from number conversion, file opening and bitmap decoding carry no such prefix, so
    // their cases compare the bare text.
    std::string AtLine(int line, const std::string& what) const
    {
        return ScriptPath() + " line " + std::to_string(line) + ": " + what;
    }
};

// The defaults are what Block() yields without extra lines. A case therefore names only the fields
// its statements change, and every other field is checked to be untouched; change Block() and
// these values together.
struct Fields {
    CharacterId character = anWolf;
    std::string pic = "strip.bmp";
    int32_t cellWidth = 4;
    int32_t cellHeight = 3;
    int32_t x = 1;
    int32_t y = 2;
    int32_t z = 3;
    ActionKind current = akThink;
};

struct StatementCase {
    const char* what;
    Lines extra;
    Fields expected;
};

TEST_F(AnimationScript, statementsSetTheCharactersFields)
{
    // With too few numbers the last one still goes to the last field: "pos=-5,7" gives x -5, y 0
    // and depth 7, and "cell=7" gives height 7 with width 0. In "cell=1,pos=2,3,4" the width takes
    // 1 and the rest is read as a new key, so the height is 0 and the position becomes 2,3,4.
    const std::vector<StatementCase> cases{
        {"keys and names in capitals", {"NAME=AnOldSheep", "CurAct=AKYES"}, {.character = anOldSheep, .current = akYes}},
        {"picture name in capitals is kept in lower case", {"PIC=Strip.BMP"}, {}},
        {"cell with one number is the height", {"cell=7"}, {.cellWidth = 0, .cellHeight = 7}},
        {"pos with one number is the depth", {"pos=9"}, {.x = 0, .y = 0, .z = 9}},
        {"pos with two numbers", {"pos=-5,7"}, {.x = -5, .y = 0, .z = 7}},
        {"spaces after = and after commas", {"cell= 6, 5", "pos= 10, 20, 30"}, {.cellWidth = 6, .cellHeight = 5, .x = 10, .y = 20, .z = 30}},
        {"letters after numbers are dropped", {"cell=6px,5px", "pos=10a,20b,30c"}, {.cellWidth = 6, .cellHeight = 5, .x = 10, .y = 20, .z = 30}},
        {"hexadecimal numbers", {"cell=$6,0x5", "pos=0x10,$20,-$3"}, {.cellWidth = 6, .cellHeight = 5, .x = 16, .y = 32, .z = -3}},
        {"no number at all reads as 0", {"pos=a,b,c"}, {.x = 0, .y = 0, .z = 0}},
        {"empty lines and remarks are ignored", {"", "remarks: a wolf of the meadow"}, {}},
        {"what a cell value leaves is read as later keys", {"cell=1,pos=2,3,4"}, {.cellWidth = 1, .cellHeight = 0, .x = 2, .y = 3, .z = 4}},
    };
    for (const StatementCase& c : cases) {
        SCOPED_TRACE(c.what);
        WriteScript(Block(c.extra));
        const CharacterList characters = Read();
        // The first element is used below, so the count has to be asserted. A failure here leaves
        // the whole test, not just this case.
        ASSERT_EQ(characters.size(), 1u);
        const rAnimation& got = *characters[0];
        EXPECT_EQ(got.Character, c.expected.character);
        EXPECT_EQ(got.PicName, c.expected.pic);
        EXPECT_EQ(got.CellWidth, c.expected.cellWidth);
        EXPECT_EQ(got.CellHeight, c.expected.cellHeight);
        EXPECT_EQ(got.Layer.X, c.expected.x);
        EXPECT_EQ(got.Layer.Y, c.expected.y);
        EXPECT_EQ(got.Layer.Z, c.expected.z);
        EXPECT_EQ(got.CurAction, c.expected.current);
        // Reading stamps no time. A character starts at tick 0, which lets the first update at a
        // later tick find its hold time already over.
        EXPECT_EQ(got.LastTick, 0u);
    }
}

struct ActionCase {
    const char* what;
    std::string line;
    ActionKind kind;
    int32_t row;
    int32_t frameCount;
    int32_t interval;
    // The members of each key are given in the order frame, x offset, y offset, delay, the same
    // order as in the script's brackets.
    std::vector<rKeyFrame> keys;
};

TEST_F(AnimationScript, actionStatementsAppendActions)
{
    // A short key fills from the back as well: "[1]" gives frame 0, offsets 0,0 and delay 1. When
    // more text follows the keys, as in "[1,5,6,7]3,4,akno,200", the later header replaces the
    // first one and the keys already read are gone.
    const std::vector<ActionCase> cases{
        {"plain header", "action=1,4,akyes,140", akYes, 1, 4, 140, {}},
        {"capitals and spaces before numbers", "ACTION= 1, 4,AkYes, 140", akYes, 1, 4, 140, {}},
        {"key entries", "action=2,3,akno,140[0,0,-8,100][2,3,0,0]", akNo, 2, 3, 140, {{0, 0, -8, 100}, {2, 3, 0, 0}}},
        {"text between key entries is skipped", "action=2,3,akno,140[0,0,-8,100], x[2,3,0,0]", akNo, 2, 3, 140,
         {{0, 0, -8, 100}, {2, 3, 0, 0}}},
        {"hexadecimal numbers", "action=$1,0x4,akyes,$8c[1,$10,-2,0x20]", akYes, 1, 4, 140, {{1, 16, -2, 32}}},
        {"letters after key numbers are dropped", "action=0,2,akleft,100[1,5px,6px,50ms]", akLeft, 0, 2, 100, {{1, 5, 6, 50}}},
        {"a short key entry splits at the commas it finds", "action=0,2,akleft,100[1]", akLeft, 0, 2, 100, {{0, 0, 0, 1}}},
        {"no value gives an empty action", "action=", akRight, 0, 0, 0, {}},
        {"text after the keys is a new header", "action=0,2,akleft,100[1,5,6,7]3,4,akno,200", akNo, 3, 4, 200, {}},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.what);
        WriteScript(Block({c.line}));
        const CharacterList characters = Read();
        ASSERT_EQ(characters.size(), 1u);
        // Block() already has its akthink action at index 0, so the statement under test must land
        // at index 1.
        ASSERT_EQ(characters[0]->Actions.size(), 2u);
        const rAction& got = characters[0]->Actions[1];
        EXPECT_EQ(got.Kind, c.kind);
        EXPECT_EQ(got.Row, c.row);
        EXPECT_EQ(got.FrameCount, c.frameCount);
        EXPECT_EQ(got.Interval, c.interval);
        EXPECT_EQ(got.CurFrame, 0);
        // The loop below indexes both lists by the expected size, so a missing key has to stop the
        // test here.
        ASSERT_EQ(got.Keys.size(), c.keys.size());
        for (size_t i = 0; i < c.keys.size(); ++i) {
            EXPECT_EQ(got.Keys[i].Frame, c.keys[i].Frame) << "key " << i;
            EXPECT_EQ(got.Keys[i].OffsetX, c.keys[i].OffsetX) << "key " << i;
            EXPECT_EQ(got.Keys[i].OffsetY, c.keys[i].OffsetY) << "key " << i;
            EXPECT_EQ(got.Keys[i].Delay, c.keys[i].Delay) << "key " << i;
        }
    }
}

TEST_F(AnimationScript, badScriptsFailWithTheirMessage)
{
    // The file exists but holds plain text, so opening it succeeds and the failure comes from
    // decoding. That keeps this case apart from the one with a missing picture.
    dir.WriteBytes("Pictures", "text.bmp", "this is no picture");
    Lines beforeBegin = Block();
    beforeBegin.insert(beforeBegin.begin(), "pos=1,2,3");
    Lines secondEnd = Block();
    secondEnd.push_back("end");
    Lines noAction = Block();
    noAction.erase(noAction.begin() + 6);

    // Header numbers are converted strictly, unlike the numbers in keys: "4x" fails as a frame
    // count, while "5px" in a key reads as 5. A blank before a number is accepted but one after it
    // is not, and a part that is absent reaches the conversion as an empty text.
    const struct {
        const char* what;
        Lines script;
        std::string message;
    } cases[] = {
        {"space after the interval", Block({"action=0,4,akyes,140 "}), "'140 ' is not a valid integer value"},
        {"space before the first key", Block({"action=0,4,akyes,140 [0,0,0,0]"}), "'140 ' is not a valid integer value"},
        {"space at the end of the line", Block({"action=0,4,akyes,140[0,0,0,0] "}), "'' is not a valid integer value"},
        {"letters in the frame count", Block({"action=0,4x,akyes,140"}), "'4x' is not a valid integer value"},
        {"header without commas", Block({"action=5"}), "'' is not a valid integer value"},
        {"space before the action name", Block({"action=0,4, akyes,140"}), AtLine(8, "unknown action name ' akyes'")},
        {"unknown character name", Block({"name=anlion"}), AtLine(8, "unknown character name 'anlion'")},
        {"unknown current action", Block({"curact=akjump"}), AtLine(8, "unknown action name 'akjump'")},
        {"statement before the first begin", beforeBegin, AtLine(1, "statement before the first \"begin\"")},
        {"end before any begin", {"end"}, AtLine(1, "statement before the first \"begin\"")},
        {"a second end", secondEnd, AtLine(9, "\"end\" without a new \"begin\"")},
        {"a character without actions", noAction, AtLine(7, "the character has no action")},
        {"missing picture", Block({"pic=missing.bmp"}), "Cannot open file " + dir.File("Pictures", "missing.bmp")},
        {"picture that is no bitmap", Block({"pic=text.bmp"}), "Bitmap image is not valid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ErrorOf(c.script), c.message);
    }
}

TEST_F(AnimationScript, noScriptOrAnEmptyOneGivesNoCharacters)
{
    // Nothing has been written yet, so this read finds no script at all; the next one finds a
    // script without lines. Both must give an empty list, not an error.
    EXPECT_TRUE(Read().empty());
    WriteScript({});
    EXPECT_TRUE(Read().empty());
}

TEST_F(AnimationScript, charactersComeInScriptOrder)
{
    Lines script = Block();
    Lines sheep = Block({"name=anoldsheep"});
    // The second block starts right after the first one's "end", so the reader must begin a fresh
    // character at each "begin" and keep the order of the blocks.
    script.insert(script.end(), sheep.begin(), sheep.end());
    WriteScript(script);
    const CharacterList characters = Read();
    ASSERT_EQ(characters.size(), 2u);
    EXPECT_EQ(characters[0]->Character, anWolf);
    EXPECT_EQ(characters[1]->Character, anOldSheep);
}

TEST_F(AnimationScript, blockWithoutEndAddsNoCharacter)
{
    Lines script = Block();
    script.pop_back(); // this block is never closed: the next "begin" drops it
    Lines sheep = Block({"name=anoldsheep"});
    script.insert(script.end(), sheep.begin(), sheep.end());
    Lines unfinished = Block({"name=anwoolly"});
    unfinished.pop_back(); // nor is this one, at the end of the file
    script.insert(script.end(), unfinished.begin(), unfinished.end());
    WriteScript(script);
    const CharacterList characters = Read();
    // Of the three blocks only the middle one reaches its "end", so neither the wolf before it nor
    // the one after it may appear.
    ASSERT_EQ(characters.size(), 1u);
    EXPECT_EQ(characters[0]->Character, anOldSheep);
}

TEST_F(AnimationScript, endGivesTheLayerItsStripShowingABlankCell)
{
    WriteScript(Block());
    const CharacterList characters = Read();
    ASSERT_EQ(characters.size(), 1u);
    const rAnimation& wolf = *characters[0];
    EXPECT_EQ(wolf.Strip.Width(), 32);
    EXPECT_EQ(wolf.Strip.Height(), 18);
    EXPECT_EQ(wolf.Layer.Graphic, nullptr);
    // The layer points at the strip inside its own rAnimation, so that object must stay at its
    // address for as long as the layer is used.
    EXPECT_EQ(wolf.Layer.Sheet, &wolf.Strip);
    const Bitmap shown = ShownPicture(wolf);
    // The sizes are asserted before the loop so that it reads no pixel outside the picture.
    ASSERT_EQ(shown.Width(), 4);
    ASSERT_EQ(shown.Height(), 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(shown.Pixel(x, y), (Rgb{255, 0, 255})) << x << "," << y;
    EXPECT_EQ(wolf.Layer.Opacity, -1);
    EXPECT_EQ(wolf.Layer.OffsetX, 0);
    EXPECT_EQ(wolf.Layer.OffsetY, 0);
}

TEST_F(AnimationScript, statementsAfterEndStillChangeTheCharacterJustAdded)
{
    Lines script = Block();
    // These lines follow "end" without a new "begin", so they apply to the wolf already in the
    // list. A cell of 9 x 9 fits the 32 x 18 strip and is accepted.
    script.insert(script.end(), {"pos=40,50,6", "action=1,3,akyes,140", "cell=9,9"});
    WriteScript(script);
    const CharacterList characters = Read();
    ASSERT_EQ(characters.size(), 1u);
    const rAnimation& wolf = *characters[0];
    EXPECT_EQ(wolf.Layer.X, 40);
    EXPECT_EQ(wolf.Layer.Y, 50);
    EXPECT_EQ(wolf.Layer.Z, 6);
    ASSERT_EQ(wolf.Actions.size(), 2u);
    EXPECT_EQ(wolf.Actions[1].Kind, akYes);
    // The cell shown keeps the size "end" gave it.
    EXPECT_EQ(wolf.CellWidth, 9);
    EXPECT_EQ(ShownWidth(wolf.Layer), 4);
    EXPECT_EQ(ShownHeight(wolf.Layer), 3);
}

TEST_F(AnimationScript, aPictureNameContainingEndEndsTheBlockOnItsLine)
{
    // The block's end loads the picture it names, so legend.bmp must exist before the script is
    // read.
    WriteStrip("legend.bmp", 4, 3, 8, 6);
    Lines script = Block();
    script.pop_back();                               // no "end" line ...
    script.push_back("pic=legend.bmp");              // ... this one ends the block
    script.push_back("pos=7,8,9");                   // and this still moves the character
    WriteScript(script);
    const CharacterList characters = Read();
    ASSERT_EQ(characters.size(), 1u);
    EXPECT_EQ(characters[0]->PicName, "legend.bmp");
    EXPECT_EQ(characters[0]->Layer.Z, 9);

    script.push_back("end");
    EXPECT_EQ(ErrorOf(script), AtLine(10, "\"end\" without a new \"begin\""));
}

TEST_F(AnimationScript, aPictureNamedInChineseIsFoundAndNamedInMessages)
{
    // The second byte of 並 in GBK is "K", which lower-casing must leave alone.
    for (const char* name : {"狼.bmp", "並.bmp"}) {
        SCOPED_TRACE(name);
        WriteStrip(name, 4, 3, 8, 6);
        // The script holds GBK bytes, and PicName keeps them as they are. The file on disk and the
        // error messages use the name as written in this source, so the reader has to convert
        // between the two.
        WriteScript(Block({"pic=" + Gbk(name)}));
        const CharacterList characters = Read();
        ASSERT_EQ(characters.size(), 1u);
        EXPECT_EQ(characters[0]->PicName, Gbk(name));
        EXPECT_EQ(characters[0]->Strip.Width(), 32);
    }
    EXPECT_EQ(ErrorOf(Block({"pic=" + Gbk("小羊.bmp")})), "Cannot open file " + dir.File("Pictures", "小羊.bmp"));
    EXPECT_EQ(ErrorOf(Block({"name=" + Gbk("小羊")})), AtLine(8, "unknown character name '小羊'"));
}

// The strip is 32 x 18 pixels.
TEST_F(AnimationScript, aCellLargerThanItsPictureIsRefusedWithItsLine)
{
    // Each limit is missed by one pixel: 33 against a width of 32, and 19 against a height of 18.
    // The first case would need 100000 x 100000 pixels of 4 bytes, which is 40 GB. The negative
    // width lies below every upper limit, so it needs a check of its own, and a cell set after
    // "end" is checked too.
    const struct {
        const char* what;
        Lines script;
        std::string message;
    } cases[] = {
        {"a cell of 40 GB", Block({"cell=100000,100000"}), AtLine(8, "the cell 100000x100000 does not fit the picture strip.bmp (32x18)")},
        {"one pixel too wide", Block({"cell=33,18"}), AtLine(8, "the cell 33x18 does not fit the picture strip.bmp (32x18)")},
        {"negative", Block({"cell=-4,3"}), AtLine(8, "the cell -4x3 does not fit the picture strip.bmp (32x18)")},
        {"after the end", [] { Lines l = Block(); l.push_back("cell=4,19"); return l; }(),
         AtLine(9, "the cell 4x19 does not fit the picture strip.bmp (32x18)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ErrorOf(c.script), c.message);
    }
    // A cell exactly as large as the picture is still accepted, which fixes the limit as
    // inclusive.
    WriteScript(Block({"cell=32,18"}));
    ASSERT_EQ(Read().size(), 1u);
}

TEST_F(AnimationScript, positionsAndOffsetsStayWhereTheSceneCanAddThem)
{
    // The first key and the position use the ends of the 32-bit range, which must be pulled back
    // to the limit. The second key lies at the limit itself: 999999 passes unchanged and -1000000
    // comes out as the negative limit.
    WriteScript(Block({"pos=2147483647,-2147483648,2147483647",
                       "action=0,2,akyes,100[0,2147483647,-2147483648,0][1,999999,-1000000,0]"}));
    const CharacterList characters = Read();
    ASSERT_EQ(characters.size(), 1u);
    const rAnimation& wolf = *characters[0];
    EXPECT_EQ(wolf.Layer.X, kMaxPosition);
    EXPECT_EQ(wolf.Layer.Y, -kMaxPosition);
    EXPECT_EQ(wolf.Layer.Z, 2147483647); // a depth is only compared
    const std::vector<rKeyFrame>& keys = wolf.Actions[1].Keys;
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].OffsetX, kMaxPosition);
    EXPECT_EQ(keys[0].OffsetY, -kMaxPosition);
    EXPECT_EQ(keys[1].OffsetX, 999999);
    EXPECT_EQ(keys[1].OffsetY, -kMaxPosition);
}

TEST_F(AnimationScript, aFrameCountBeyondAnyPictureIsRefused)
{
    // One above the limit and the lowest 32-bit number are both refused, so the check covers
    // either side; 8192 itself still loads.
    EXPECT_EQ(ErrorOf(Block({"action=0,8193,akyes,100"})), AtLine(8, "frame count 8193 is not between 0 and 8192"));
    EXPECT_EQ(ErrorOf(Block({"action=0,-2147483648,akyes,100"})),
              AtLine(8, "frame count -2147483648 is not between 0 and 8192"));
    WriteScript(Block({"action=0,8192,akyes,100"}));
    EXPECT_EQ(Read().size(), 1u);
}

TEST(AnimationNames, scriptNamesMatchInAnyCaseButExactly)
{
    // Blanks around a name are not trimmed, which is why "action=0,4, akyes,140" fails in a
    // script. A name that is unknown gives an empty optional, and it is the script reader that
    // turns this into an error with a line number.
    const struct {
        const char* text;
        std::optional<CharacterId> character;
    } characters[] = {
        {"anButterFly", anButterFly}, {"ANOLDSHEEP", anOldSheep}, {"anwolf", anWolf}, {"AnWoolly", anWoolly},
        {" anwolf", std::nullopt},    {"anwolf ", std::nullopt},  {"", std::nullopt},  {"wolf", std::nullopt},
    };
    for (const auto& c : characters)
        EXPECT_EQ(CharacterFromName(c.text), c.character) << "'" << c.text << "'";

    const struct {
        const char* text;
        std::optional<ActionKind> action;
    } actions[] = {
        {"akRight", akRight}, {"AKLEFT", akLeft},       {"akthink", akThink},     {"AkYes", akYes},
        {"akNo", akNo},       {" akno", std::nullopt}, {"akmaybe", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& a : actions)
        EXPECT_EQ(ActionFromName(a.text), a.action) << "'" << a.text << "'";
}

} // namespace
