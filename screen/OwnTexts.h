// The words the window and the page say themselves, beside the game's:
// notes over the screen-desktop, the GAME OVER hint, the page's buttons and
// its loading and failure lines. They are written in Japanese like the
// game's texts and go through the same catalogue, so a player reads them in
// the language the scenes are drawn in. Every text in this file is drawn;
// tools/i18n/update-pot takes them all into the catalogue.
//
// A note that carries a detail (a file name, why a save failed) is a
// pattern with one %s, filled in after it is translated.
#pragma once

namespace zorb::screen::texts {

// Notes of F5, F9 and Shift+F9.
inline constexpr const char* kSaved = "セーブしました";
inline constexpr const char* kNotSaved = "セーブできませんでした: %s";
inline constexpr const char* kLoaded = "ロードしました";
inline constexpr const char* kNotLoaded = "ロードできませんでした: %s";
inline constexpr const char* kNoSaveYet = "セーブがまだありません";
inline constexpr const char* kNoCheckpointYet = "チェックポイントがまだありません";
inline constexpr const char* kCheckpointNotKept = "チェックポイントを残せませんでした: %s";
// F5 on GAME OVER: a save there could only ever load GAME OVER again.
inline constexpr const char* kNoSaveOnGameOver = "GAME OVER ではセーブできません: F9 で最後のセーブをロード";
// A replay that cannot go on as recorded hands the game to the player; F9
// during a replay would put it out of step.
inline constexpr const char* kReplayStopped = "再生を止めました: %s";
inline constexpr const char* kNoLoadInReplay = "再生中はロードできません";
// A save or a load asked for while a message box waits for its OK.
inline constexpr const char* kCloseMessageFirst = "メッセージを閉じてから";

// Notes of F12.
inline constexpr const char* kScreenshotSaved = "スクリーンショットを保存しました: %s";
inline constexpr const char* kScreenshotNotSaved = "スクリーンショットを保存できませんでした: %s";

// Under the GAME OVER window.
inline constexpr const char* kGameOverHint = "F9: 最後のセーブをロード · Shift+F9: 最後のマップに戻る";

// The page's buttons. The language button names the language it switches
// to, in that language, so a player who cannot read the other one still
// finds it: "English" on the Japanese page, "日本語" on the English one.
inline constexpr const char* kFullscreen = "全画面";
inline constexpr const char* kFullscreenTip = "全画面 (F11)";
inline constexpr const char* kLanguageButton = "English";
inline constexpr const char* kLanguageTip = "言語を切り替える (F2)";

// The page's lines while it loads and when it cannot go on. %s is a file of
// the site (a picture, the face, the program) or the reason given.
inline constexpr const char* kLoading = "読み込み中…";
inline constexpr const char* kCouldNotLoad = "%s を読み込めませんでした。サイトを作り直してください (./play.sh --web)。";
inline constexpr const char* kProgramStopped =
    "%s を読み込めなかったか、途中で止まりました。サイトを作り直してください (./play.sh --web)。";
inline constexpr const char* kCouldNotStart = "ZORBLAND を始められませんでした: %s";
inline constexpr const char* kNoSuchScene = "%s というシーンはありません";
inline constexpr const char* kEnded = "ZORBLAND は終わりました。もう一度遊ぶにはページを読み込み直してください。";

// The page's save buttons (the same as F5, F9 and Shift+F9) and their tips.
inline constexpr const char* kSaveButton = "セーブ";
inline constexpr const char* kSaveTip = "セーブ (F5)";
inline constexpr const char* kLoadButton = "ロード";
inline constexpr const char* kLoadTip = "ロード (F9)";
inline constexpr const char* kBackButton = "マップに戻る";
inline constexpr const char* kBackTip = "最後のマップに戻る (Shift+F9)";

// The page's offer, on a visit after one that was left mid-game.
inline constexpr const char* kContinueQuestion = "前回の続きから遊びますか？";
inline constexpr const char* kContinue = "続きから";
inline constexpr const char* kStartAnew = "はじめから";

// A second tab of the game, and the tab it took the game from.
inline constexpr const char* kOtherTabPlaying = "ZORBLAND は別のタブで遊んでいます。";
inline constexpr const char* kPlayHere = "このタブで遊ぶ";
inline constexpr const char* kHandedOver = "ZORBLAND は別のタブで続いています。";
// Why a save was refused (after kNotSaved's "…: ").
inline constexpr const char* kStorageFull = "ブラウザの保存領域がいっぱいです";
inline constexpr const char* kStorageBlocked = "ブラウザが保存を許していません";
inline constexpr const char* kOtherTab = "別のタブで遊んでいます";

// A browser that cannot play the page: no JavaScript, a browser too old
// for the page's script, no WebAssembly.
inline constexpr const char* kNoScript = "ZORBLAND で遊ぶには JavaScript を有効にしてください。";
inline constexpr const char* kOldBrowser = "このブラウザでは ZORBLAND を遊べません。新しいブラウザで開いてください。";
inline constexpr const char* kNoWebAssembly =
    "このブラウザでは ZORBLAND を遊べません (WebAssembly がありません)。新しいブラウザで開いてください。";

}  // namespace zorb::screen::texts
