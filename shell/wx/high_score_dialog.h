// The high-score dialog: the table's rows drawn onto the canvas picture,
// revealed by a short animation whose timing runs on a worker thread and
// whose drawing runs on the user-interface thread; in the programs with a
// ranking upload, a Send button that opens the ranking page with the best
// entry.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dialog.h>

#include "runtime/game_interfaces.h"
#include "shell/fly_in.h"
#include "shell/settings_record.h"

class CFlexButton;

// Control ids of the template.
inline constexpr int kMgHighScoreSendId = 1101;
inline constexpr int kMgHighScorePictureId = 1016;

// The bitmap static of the template: shows one bitmap at its top left and
// takes that bitmap's size. Like every static it never takes the focus, so
// the keyboard stays with the dialog's first tab stop, even after a click
// into the picture.
class CMgPicture : public wxWindow {
public:
    CMgPicture(wxWindow* parent, wxWindowID id, const wxPoint& at);
    bool AcceptsFocus() const override { return false; }
    // Shows image and redraws at once.
    void SetImage(const wxBitmap& image);
    const wxBitmap& Image() const { return image_; }

private:
    wxBitmap image_;
};

class CMgHighScoreDlg : public wxDialog {
public:
    // highlight: the row drawn in the highlight colours, -1 for none.
    CMgHighScoreDlg(wxWindow* owner, MgSettings& settings, const MgGameInfo& info, int highlight);
    ~CMgHighScoreDlg() override;

    // Centred over the owner, the reveal started, then modal.
    int ShowModal() override;
    // Every way the dialog ends: the reveal is stopped first.
    void EndModal(int retCode) override;

    // How Send opens the address; tests replace it, nullptr restores the
    // desktop opener.
    using BrowserOpener = std::function<void(const std::string& url)>;
    static void SetBrowserOpener(BrowserOpener opener);

    // Button 1101.
    void SendRanking();

    // The finished table, 350 x 232, 0x00RRGGBB from the top.
    const std::vector<uint32_t>& CanvasPixels() const { return canvasPixels_; }
    // What the picture shows now, in the same form.
    std::vector<uint32_t> PicturePixels() const;
    // True once the picture shows the finished canvas.
    bool RevealDone() const { return revealDone_; }

    AnimationStopWord revealState;
    int32_t highlight;
    CFlexButton* sendButton = nullptr;
    CMgPicture* picture = nullptr;

private:
    void DrawRows(wxBitmap& canvas);
    void StartReveal();
    void StopReveal();
    static void RevealHighScores(CMgHighScoreDlg* dialog);
    void ShowRevealFrame(int frame);
    void FinishReveal();
    void OnButton(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    MgSettings& settings_;
    const MgGameInfo& info_;
    std::vector<uint32_t> canvasPixels_;
    std::vector<uint32_t> revealPixels_;
    std::thread revealThread_;
    bool revealDone_ = false;
};
