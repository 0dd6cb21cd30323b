// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Fonts.h"

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

struct GlyphRunFace {
    QString family;
    QString style;
    int glyphs = 0;
    bool blank = false; // a glyph the face does not have
};

// The faces that draw `text` in `family`, run by run.
std::vector<GlyphRunFace> RunsOf(const char* family, bool bold, const char* text)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(29);
    font.setBold(bold);
    QTextLayout layout(QString::fromUtf8(text), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    std::vector<GlyphRunFace> runs;
    for (const QGlyphRun& glyphs : layout.glyphRuns()) {
        GlyphRunFace run{glyphs.rawFont().familyName(), glyphs.rawFont().styleName(), int(glyphs.glyphIndexes().size())};
        for (quint32 index : glyphs.glyphIndexes())
            run.blank = run.blank || index == 0;
        runs.push_back(run);
    }
    return runs;
}

} // namespace

// Chinese in the game's own texts comes from the built-in Han faces, in the
// weight asked for; the large system files stay unloaded for it.
TEST(Fonts, theGamesChineseTextsUseTheBuiltInHanFaces)
{
    RegisterFontStandIns();
    for (const char* family : {"Arial", "Comic Sans MS"})
        for (const bool bold : {false, true}) {
            const std::vector<GlyphRunFace> runs = RunsOf(family, bold, "我做题借设置关于");
            ASSERT_EQ(runs.size(), 1u) << family;
            EXPECT_EQ(runs[0].family, "Suanshu Han") << family;
            EXPECT_EQ(runs[0].style, bold ? "Bold" : "Regular") << family;
            EXPECT_EQ(runs[0].glyphs, 8);
            EXPECT_FALSE(runs[0].blank);
        }
}

// A name a parent typed may hold characters beyond the built-in faces: they
// still show, from the system's faces.
TEST(Fonts, aCharacterBeyondTheGamesTextsStillShows)
{
    RegisterFontStandIns();
    const std::vector<GlyphRunFace> runs = RunsOf("Arial", false, "我鬱");
    ASSERT_EQ(runs.size(), 2u); // in no particular order
    EXPECT_NE(runs[0].family == "Suanshu Han", runs[1].family == "Suanshu Han");
    EXPECT_FALSE(runs[0].blank);
    EXPECT_FALSE(runs[1].blank);
}
