// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algo/TEngineBase.h"
#include "common/SceneItem.h"
#include "platform/Bitmap.h"
#include "platform/RunLengthBitmap.h"
#include "platform/SparseBitmap.h"
#include "record/PracticeSession.h"
#include "scene/PlayerRecord.h"
#include "scene/SceneChanges.h"
#include "scene/ScenePictures.h"
#include "scene/SceneGeometry.h"

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

class TAnimation;
class TSound;

// Where the scene is shown: the main window, which draws the changed parts
// with TMainClass::DrawScene straight into what it puts on the screen.
class FrameSink {
public:
    virtual ~FrameSink() = default;
    // The origin is in layout units; `changed`, the parts of the scene that
    // differ from what was shown before, is in the scene's pixels
    // (WindowGeometry::pixelScale to a unit).
    virtual void ShowFrame(int originX, int originY, const std::vector<PixelRect>& changed) = 0;
};

// The scene and the game state: the layered picture behind the window's
// controls, composed anew every frame, and the two problem engines, the
// settings they need and the coin ledger of the players.
class TMainClass {
public:
    // Loads the scene pictures (unless `preloaded` brings them, read at the
    // window's scale), Basic.dat, Money.dat, the engines, the animation
    // script; the voices come later, see TakeVoices. Fails with the first
    // file that cannot be read; what was built is released.
    // `practice`, when given, chooses the problems while a parent has turned
    // leaning practice on; it must outlive this object.
    TMainClass(const WindowGeometry& window, FrameSink& sink, PracticeSession* practice = nullptr,
               std::future<ScenePictures> preloaded = {});
    ~TMainClass();
    TMainClass(const TMainClass&) = delete;
    TMainClass& operator=(const TMainClass&) = delete;

    // Scene. A frame moves the layers on and tells the sink which parts
    // changed; the sink has them drawn when it shows them.
    void RenderFrame();
    // Draws the background and the current layers within `area` (scene
    // pixels) into `target`, the scene's top-left corner at (targetX, targetY).
    void DrawScene(Bitmap& target, const PixelRect& area, int targetX = 0, int targetY = 0);
    void BuildSceneList();
    void PaintProblem();
    void PaintHint();
    int SceneWidth() const { return sceneWidth_; }   // in pixels
    int SceneHeight() const { return sceneHeight_; }
    int OriginX = 0;
    int OriginY = 0;
    int HintOpacity() const;
    void SetHintOpacity(int opacity);

    // Game state.
    void LoadBasicSettings();
    void ReloadEngineSettings();
    // Picks the engine of the next problem from AlgList, among the engines
    // that have problem kinds; CurrentEngine is null when none has. When a
    // parent has turned leaning practice on, the practice picks the problem.
    void ChooseEngine();
    // Sets the next problem on CurrentEngine: the practice's choice when it
    // leans, else the engine's own.
    void NewProblem();
    // The player whose turn it is, as the practice record knows them.
    PracticePlayer CurrentPracticePlayer() const;
    // Reads Money.dat; fails with "Cannot open file <path>". A ledger behind
    // a link to a disk that is not plugged in leaves the players without
    // coins instead, and is never written until it reads again: a fresh
    // ledger must not replace the real one. Coins a failed save could not
    // keep are not read over.
    void LoadLedger();
    // Writes Money.dat; fails with the reason the coins are not kept.
    void SaveLedger();
    // Why the ledger could not be read; empty when it was.
    const std::string& LedgerReadProblem() const { return ledgerReadProblem_; }
    void SetPlayerIndex(uint32_t index) { playerIndex_ = index; }
    uint32_t PlayerIndex() const { return playerIndex_; }
    const std::string& PlayerName() const { return CurrentPlayer().Name; }
    int32_t PlayerBigCoins() const { return CurrentPlayer().BigCoins; }
    int32_t PlayerSmallCoins() const { return CurrentPlayer().SmallCoins; }
    void AddCoins(int32_t n);
    void TakeCoins(int32_t n);

    TEngineBase* CurrentEngine = nullptr;
    TEngineBase& Engine(size_t index);
    TAnimation& Animation() { return *animation_; }
    TSound& Sound();
    // The voices, read elsewhere when `voices` brings them, else here; the
    // first call takes them, and Sound() makes that call when none has. Fails
    // as reading them would. The scene needs none of them: the window starts
    // reading them once its first frame is up.
    void TakeVoices(std::future<std::unique_ptr<TSound>> voices = {});

    std::vector<int32_t> AlgList;
    int32_t Children = 0;
    bool HintEnabled = true;
    const std::vector<PlayerRecord>& Players() const { return players_; }

private:
    struct Layer {
        Bitmap picture;
        SceneItem item;
    };
    struct SheetLayer {
        SparseBitmap sheet;
        SceneItem item;
    };

    void SetLayer(Layer& layer, Bitmap picture, int x, int y, int z);
    void SetLayer(SheetLayer& layer, SparseBitmap sheet, int x, int y, int z);
    void MakeSurfaceLayer(Layer& layer, int width, int height, int x, int y, int z);
    void FadeHint();
    void DrawItem(Bitmap& target, const SceneItem& item, const PixelRect& clip, int targetX, int targetY);
    PlayerRecord& CurrentPlayer();
    const PlayerRecord& CurrentPlayer() const;
    size_t CurrentPlayerSlot() const;

    FrameSink& sink_;
    PracticeSession* practice_; // not owned; may be null
    double scale_ = 1;   // pixels of the scene's pictures to a unit
    int sceneWidth_ = 0; // in pixels
    int sceneHeight_ = 0;

    // Members are released in the reverse of this order.
    RunLengthBitmap background_;
    SheetLayer blackboard_;
    Layer problem_;     // BoardSurface, painted by the current engine
    SheetLayer treeRight_;
    SheetLayer treeLeft_;
    SheetLayer grassLeft_;
    SheetLayer grassRight_;
    Layer hintFrame_;
    Layer hintDiagram_; // HintSurface, painted by the current engine
    std::vector<std::unique_ptr<TEngineBase>> engines_; // 0 addition, 1 subtraction
    std::vector<SceneItem*> sceneList_;
    uint64_t blankBoardVersion_ = 0; // the board's version when blanked for want of an engine
    SceneChanges changes_;
    std::unique_ptr<TSound> sound_;
    std::unique_ptr<TAnimation> animation_;

    std::vector<PlayerRecord> players_;
    uint32_t playerIndex_ = 0;
    enum class LedgerState { Kept, Unsaved, Unread };
    LedgerState ledgerState_ = LedgerState::Kept;
    std::string ledgerReadProblem_;
};
