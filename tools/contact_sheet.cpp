// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
// contact_sheet GAME_FOLDER OUT.png
//
// Lays out every frame of every action of every character of GAME_FOLDER's
// Pictures/Animation.txt in one picture, for reviewing the art: one row per
// action, each frame in a box the size of its cell, drawn at its key offset
// (so hops, shakes and slumps show as they move in the scene), with the
// frame's number and how long it is shown. Read by the game's own loader, so
// the sheet shows exactly what the game plays.
#include "animation/TAnimation.h"
#include "common/AppDir.h"
#include "platform/Bitmap.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

namespace {

constexpr int kMargin = 14;     // room round a cell for its offsets
constexpr int kLabelWidth = 150;
constexpr int kCaption = 18;    // text under each frame
constexpr Rgb kPaper{246, 243, 232};
constexpr Rgb kCellLine{200, 196, 184};
constexpr Rgb kInk{60, 50, 40};

const char* CharacterName(CharacterId id)
{
    static const char* const names[] = {"anButterFly", "anOldSheep", "anWolf", "anWoolly"};
    return id < std::size(names) ? names[id] : "?";
}

const char* ActionName(ActionKind kind)
{
    static const char* const names[] = {"akRight", "akLeft", "akThink", "akYes", "akNo"};
    return kind < std::size(names) ? names[kind] : "?";
}

const rKeyFrame* KeyOf(const rAction& a, int frame)
{
    for (const rKeyFrame& key : a.Keys)
        if (key.Frame == frame)
            return &key;
    return nullptr;
}

int RowHeight(const rAnimation& c)
{
    return c.CellHeight + 2 * kMargin + kCaption;
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: contact_sheet GAME_FOLDER OUT.png\n");
        return 2;
    }
    SetAppDir(argv[1]);
    TAnimation animation;

    int width = 0;
    int height = kMargin;
    for (const auto& c : animation.Characters) {
        for (const rAction& a : c->Actions) {
            width = std::max(width, kLabelWidth + a.FrameCount * (c->CellWidth + 2 * kMargin));
            height += RowHeight(*c);
        }
        height += kMargin;
    }
    Bitmap sheet(width + kMargin, height);
    sheet.SetBrushColor(kPaper);
    sheet.FillRect(0, 0, sheet.Width(), sheet.Height());
    sheet.SetFontName("Arial");
    sheet.SetFontColor(kInk);
    sheet.SetPenColor(kCellLine);
    sheet.SetPenWidth(1);

    int top = kMargin;
    for (const auto& character : animation.Characters) {
        const rAnimation& c = *character;
        Bitmap cell(c.CellWidth, c.CellHeight);
        for (const rAction& a : c.Actions) {
            sheet.SetFontSize(10);
            sheet.TextOut(kMargin, top + kMargin, CharacterName(c.Character));
            sheet.TextOut(kMargin, top + kMargin + 18, ActionName(a.Kind));
            sheet.SetFontSize(8);
            sheet.TextOut(kMargin, top + kMargin + 36,
                          std::to_string(a.FrameCount) + " frames, row " + std::to_string(a.Row));
            for (int frame = 0; frame < a.FrameCount; ++frame) {
                const int left = kLabelWidth + frame * (c.CellWidth + 2 * kMargin) + kMargin;
                const int boxTop = top + kMargin;
                // The cell's place at rest: what is drawn off it is the frame's offset.
                sheet.Polyline({{left, boxTop},
                                {left + c.CellWidth, boxTop},
                                {left + c.CellWidth, boxTop + c.CellHeight},
                                {left, boxTop + c.CellHeight},
                                {left, boxTop}});
                const rKeyFrame* key = KeyOf(a, frame);
                cell.SetBrushColor(c.Strip.Blank());
                cell.FillRect(0, 0, c.CellWidth, c.CellHeight);
                c.Strip.CopyRectTo(cell, 0, 0, frame * c.CellWidth, a.Row * c.CellHeight, c.CellWidth, c.CellHeight);
                sheet.DrawTransparent(cell, left + (key ? key->OffsetX : 0), boxTop + (key ? key->OffsetY : 0));
                const int holdMs = a.Interval + (key ? key->Delay : 0);
                std::string caption = std::to_string(frame) + ": " + std::to_string(holdMs) + " ms";
                if (key && (key->OffsetX || key->OffsetY))
                    caption += " (" + std::to_string(key->OffsetX) + "," + std::to_string(key->OffsetY) + ")";
                sheet.TextOut(left, boxTop + c.CellHeight + kMargin / 2, caption);
            }
            top += RowHeight(c);
        }
        top += kMargin;
    }
    if (!sheet.SavePng(argv[2])) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
