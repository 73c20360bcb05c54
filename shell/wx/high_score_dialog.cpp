/*
 * Builds the high-score dialog: the score rows are drawn onto a black 350 x 232 canvas, whose
 * pixels are copied into canvasPixels_, while the picture starts from an all-black revealPixels_.
 * A worker thread started by ShowModal queues one reveal frame at a time onto the UI thread
 * through CallAfter, and finally FinishReveal, which puts the full canvas in place. EndModal and
 * the destructor both call StopReveal, so the thread has finished before the dialog closes or goes
 * away. When the game has ranking upload, the Send button builds a ranking URL and hands it to a
 * replaceable opener.
 */
#include "shell/wx/high_score_dialog.h"

#include <chrono>
#include <cstring>
#include <system_error>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/stattext.h>

#include "runtime/game_descriptor.h"
#include "platform/resources.h"
#include "shell/cp932.h"
#include "shell/wx/flex_button.h"
#include "shell/wx/desktop_opener.h"
#include "shell/high_score_reveal.h"
#include "shell/high_score_table.h"
#include "shell/high_score_tip.h"
#include "shell/wx/message_box.h"
#include "shell/wx/path_dialog.h"
#include "shell/ranking_upload.h"
#include "shell/wx/session_end.h"
#include "shell/wx/tip_window.h"

namespace {

// Control ids and COLORREF-style colours of the rows.
constexpr int kOkId = 1;
constexpr int kCancelId = 2;
constexpr uint32_t kSendIcon = 152;
constexpr uint32_t kCanvasBitmap = 155;
const wxColour kShadowHighlight(152, 144, 6);
const wxColour kShadowPlain(128, 128, 128);
const wxColour kTextHighlight(255, 255, 0);
const wxColour kTextPlain(255, 255, 255);

// The outcome is not examined: a failed open shows nothing.
void OpenRankingPage(const std::string& url) { MgOpenUrlWithDesktop(url); }

// A function-local static, so a browser opener set through SetBrowserOpener is used by every later
// send from any dialog.
CMgHighScoreDlg::BrowserOpener& Opener() {
    static CMgHighScoreDlg::BrowserOpener opener = &OpenRankingPage;
    return opener;
}

// Bitmap 155 on a black 350 x 232 canvas; a missing or damaged resource
// leaves the canvas black.
wxBitmap LoadCanvas() {
    // The last argument clears the image to black; a loaded bitmap smaller than the canvas leaves
    // the rest black, and a larger one is cut off by Paste.
    wxImage canvas(kMgRevealWidth, kMgRevealHeight, true);
    if (const auto bytes = platform::FindResource("BITMAP", std::to_string(kCanvasBitmap));
        bytes && !bytes->empty()) {
        wxLogNull quiet;
        wxMemoryInputStream in(bytes->data(), bytes->size());
        wxImage loaded;
        if (loaded.LoadFile(in, wxBITMAP_TYPE_BMP) && loaded.IsOk()) canvas.Paste(loaded, 0, 0);
    }
    return wxBitmap(canvas, 24);
}

// Packs each pixel as 0xRRGGBB in a row-major vector of exactly canvas size; for example RGB (255,
// 255, 0) becomes 0xFFFF00, and any area the image does not cover stays 0, which is black.
std::vector<uint32_t> PixelsOf(const wxBitmap& bitmap) {
    const wxImage image = bitmap.ConvertToImage();
    std::vector<uint32_t> pixels(static_cast<size_t>(kMgRevealWidth) * kMgRevealHeight, 0);
    const int w = std::min(image.GetWidth(), kMgRevealWidth);
    const int h = std::min(image.GetHeight(), kMgRevealHeight);
    const unsigned char* rgb = image.GetData();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The source offset uses the image's own width as the row stride, while the
            // destination always uses the canvas width.
            const unsigned char* p = rgb + (static_cast<size_t>(y) * image.GetWidth() + x) * 3;
            pixels[static_cast<size_t>(y) * kMgRevealWidth + x] = (p[0] << 16) | (p[1] << 8) | p[2];
        }
    }
    return pixels;
}

// The inverse of PixelsOf; it writes one RGB triple per entry, so it expects exactly width times
// height entries, as canvasPixels_ and revealPixels_ hold.
wxBitmap BitmapOf(const std::vector<uint32_t>& pixels) {
    wxImage image(kMgRevealWidth, kMgRevealHeight, false);
    unsigned char* rgb = image.GetData();
    for (uint32_t p : pixels) {
        *rgb++ = (p >> 16) & 0xFF;
        *rgb++ = (p >> 8) & 0xFF;
        *rgb++ = p & 0xFF;
    }
    return wxBitmap(image, 24);
}

wxString Utf8(std::string_view text) { return wxString::FromUTF8(text.data(), text.size()); }

// Reads at most size bytes and stops at the first NUL, so a full field with no terminator is still
// read without going past its end.
wxString FieldText(const char* field, size_t size) {
    return Utf8(MgCp932ToUtf8Lossy(std::string_view(field, strnlen(field, size))));
}

}  // namespace

CMgPicture::CMgPicture(wxWindow* parent, wxWindowID id, const wxPoint& at)
    : wxWindow(parent, id, at, wxDefaultSize, wxBORDER_SUNKEN) {
    // The toolkit's window was made focusable before the override above
    // existed.
    SetCanFocus(false);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(this);
        if (image_.IsOk()) dc.DrawBitmap(image_, 0, 0, false);
    });
}

// Resizes the client area to the bitmap and repaints at once through Update, so each reveal frame
// shows before the next one is queued.
void CMgPicture::SetImage(const wxBitmap& image) {
    image_ = image;
    SetClientSize(image.GetWidth(), image.GetHeight());
    Refresh(false);
    Update();
}

void CMgHighScoreDlg::SetBrowserOpener(BrowserOpener opener) {
    // A null opener restores the default desktop opener instead of being stored.
    Opener() = opener ? std::move(opener) : BrowserOpener(&OpenRankingPage);
}

CMgHighScoreDlg::CMgHighScoreDlg(wxWindow* owner, MgSettings& settings, const MgGameInfo& info,
                                 int highlightRow)
    : highlight(highlightRow), settings_(settings), info_(info) {
    Create(owner, wxID_ANY, wxString::FromUTF8("ハイスコア"), wxDefaultPosition, wxDefaultSize,
           wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    SetFont(MgShellFont(9));
    // Dialog units are converted through the dialog's font, so the SetFont call above must come
    // before any layout.
    auto at = [this](int x, int y) { return ConvertDialogToPixels(wxPoint(x, y)); };
    auto size = [this](int w, int h) { return ConvertDialogToPixels(wxSize(w, h)); };

    const bool ranking = wzGame().rankingUpload;
    // With ranking upload, the dialog is 26 units taller to fit the Send row, and OK moves below
    // that row.
    SetClientSize(size(211, ranking ? 217 : 191));
    auto* ok = new wxButton(this, kOkId, "OK", ranking ? at(80, 197) : at(79, 169), size(50, 14));
    ok->SetDefault();
    if (ranking) {
        sendButton = new CFlexButton;
        sendButton->Create(this, kMgHighScoreSendId, wxString::FromUTF8("送信"), at(143, 170),
                           size(50, 15));
        sendButton->SetIcon(kSendIcon);
        sendButton->frameStyle = 1;
        sendButton->Refresh();
    }
    picture = new CMgPicture(this, kMgHighScorePictureId, at(4, 6));
    if (ranking) {
        new wxStaticText(this, wxID_ANY,
                         wxString::FromUTF8("１位のハイスコアをランキングに送信する："),
                         at(18, 174), size(121, 8));
    }
    // The tooltips: each control's id names its text.
    for (wxWindow* child : GetChildren()) {
        const std::string tip = MgControlTipText(child->GetId());
        if (!tip.empty()) child->SetToolTip(Utf8(tip));
    }

    wxBitmap canvas = LoadCanvas();
    DrawRows(canvas);
    canvasPixels_ = PixelsOf(canvas);
    // The reveal buffer starts all black, and the picture shows it until the thread's first frame
    // arrives.
    revealPixels_.assign(canvasPixels_.size(), 0);
    picture->SetImage(BitmapOf(revealPixels_));

    // An empty first score text means there is no first-place score, so there is nothing to send.
    if (sendButton && settings_.scores[0].scoreText[0] == '\0') sendButton->Enable(false);

    Bind(wxEVT_BUTTON, &CMgHighScoreDlg::OnButton, this);
    Bind(wxEVT_CLOSE_WINDOW, &CMgHighScoreDlg::OnClose, this);
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE) {
            EndModal(kCancelId);
        } else {
            event.Skip();
        }
    });
}

// Joins the reveal thread, whose queued calls hold a raw pointer to this dialog.
CMgHighScoreDlg::~CMgHighScoreDlg() { StopReveal(); }

void CMgHighScoreDlg::DrawRows(wxBitmap& canvas) {
    wxMemoryDC dc(canvas);
    wxFont font = MgShellFont(12);
    font.SetWeight(wxFONTWEIGHT_BOLD);
    dc.SetFont(font);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const wxString unit = Utf8(info_.scoreUnit);
    const int rows = MgUsedScoreCount(settings_);
    for (int i = 0; i < rows; ++i) {
        const MgScoreEntry& entry = settings_.scores[i];
        const wxString name = FieldText(entry.playerName, sizeof entry.playerName);
        const wxString score = FieldText(entry.scoreText, sizeof entry.scoreText);
        // Rows are 19 pixels apart from 35 down: row 0 at y 35, row 2 at y 73.
        const int y = 35 + 19 * i;
        const bool lit = i == highlight;
        // The shadow first, then the text one pixel up and left.
        for (int pass = 0; pass < 2; ++pass) {
            // Pass 0 draws the shadow at the row position; pass 1 draws the text one pixel up and
            // to the left.
            const int d = pass;
            dc.SetTextForeground(pass == 0 ? (lit ? kShadowHighlight : kShadowPlain)
                                           : (lit ? kTextHighlight : kTextPlain));
            dc.DrawText(name, 44 - d, y - d);
            {
                // Right-aligned on one line, clipped to its box.
                const wxRect box(199 - d, y - d, 73, 32);
                wxDCClipper clip(dc, box);
                // The text ends at box.GetRight() + 1: with d 0 that is x 272, so a score 40
                // pixels wide starts at x 232.
                dc.DrawText(score, box.GetRight() + 1 - dc.GetTextExtent(score).x, box.y);
            }
            dc.DrawText(unit, 280 - d, y - d);
        }
    }
    // Releases the bitmap from the DC before the canvas is read as pixels.
    dc.SelectObject(wxNullBitmap);
}

int CMgHighScoreDlg::ShowModal() {
    CentreOnParent();
    // Started before ShowModal because that call blocks; the modal loop then runs the frames the
    // thread queues.
    StartReveal();
    return wxDialog::ShowModal();
}

void CMgHighScoreDlg::EndModal(int retCode) {
    StopReveal();
    if (IsModal()) wxDialog::EndModal(retCode);
}

void CMgHighScoreDlg::StartReveal() {
    // Starts at most one thread, and never again once the reveal has finished.
    if (revealThread_.joinable() || revealDone_) return;
    revealState.Store(kAnimRunning);
    try {
        revealThread_ = std::thread(RevealHighScores, this);
    } catch (const std::system_error&) {
        // Without the thread the table is shown at once.
        revealState.Store(kAnimIdle);
        FinishReveal();
    }
}

void CMgHighScoreDlg::StopReveal() {
    // The thread never waits for this one: it only queues its frames, so
    // waiting without a limit cannot deadlock.
    revealState.RequestStopAndWait(-1);
    if (revealThread_.joinable()) revealThread_.join();
}

void CMgHighScoreDlg::RevealHighScores(CMgHighScoreDlg* dialog) {
    using namespace std::chrono;
    // The initial delay gives a stop request the chance to cancel the reveal before any frame is
    // queued.
    std::this_thread::sleep_for(milliseconds(kMgRevealDelayMs));
    if (dialog->revealState.Load() != kAnimRunning) {
        dialog->revealState.Store(kAnimIdle);
        return;
    }
    for (int frame = 0; frame < kMgRevealFrames; ++frame) {
        const auto start = steady_clock::now();
        dialog->CallAfter([dialog, frame] { dialog->ShowRevealFrame(frame); });
        // Waits out the full frame time in 1 ms sleeps from the moment the frame was queued, then
        // checks for a stop request.
        while (steady_clock::now() - start < milliseconds(kMgRevealFrameMs))
            std::this_thread::sleep_for(milliseconds(1));
        if (dialog->revealState.Load() == kAnimStopRequested) {
            dialog->revealState.Store(kAnimIdle);
            return;
        }
    }
    // Queued after the last frame, so the full canvas replaces the final partial frame.
    dialog->CallAfter([dialog] { dialog->FinishReveal(); });
    dialog->revealState.Store(kAnimIdle);
}

void CMgHighScoreDlg::ShowRevealFrame(int frame) {
    // Frames still queued after FinishReveal are ignored; revealPixels_ is empty by then.
    if (revealDone_) return;
    MgRevealFrame(canvasPixels_.data(), revealPixels_.data(), frame, nullptr);
    picture->SetImage(BitmapOf(revealPixels_));
}

void CMgHighScoreDlg::FinishReveal() {
    if (revealDone_) return;
    revealDone_ = true;
    picture->SetImage(BitmapOf(canvasPixels_));
    // The reveal buffer is no longer needed once the full canvas is shown.
    revealPixels_.clear();
    revealPixels_.shrink_to_fit();
}

std::vector<uint32_t> CMgHighScoreDlg::PicturePixels() const { return PixelsOf(picture->Image()); }

void CMgHighScoreDlg::OnButton(wxCommandEvent& event) {
    switch (event.GetId()) {
    case kOkId:
        EndModal(kOkId);
        break;
    case kMgHighScoreSendId:
        // The Send id only acts when the ranking controls exist.
        if (sendButton) SendRanking();
        break;
    default:
        event.Skip();
        break;
    }
}

void CMgHighScoreDlg::OnClose(wxCloseEvent&) { EndModal(kCancelId); }

void CMgHighScoreDlg::SendRanking() {
    std::string typed;
    // Only while the path keys are held is a path asked for; a cancelled dialog leaves typed
    // empty, and a session end abandons the send.
    if (MgRankingPathKeysHeld()) {
        CMgPathDlg ask(this);
        const int answer = ask.ShowModal();
        if (answer == kMgSessionEndResult) return;
        if (answer == kOkId) typed = ask.path;
    }
    const std::optional<std::string> path = MgRankingPath(typed);
    // MgRankingPath refused the path, so a warning is shown and no page opens.
    if (!path) {
        MgShowMessageBox(this, wxString::FromUTF8(kMgRankingPathRefused), wxString::FromUTF8("エラー"),
                         wxOK | wxICON_WARNING);
        return;
    }
    Opener()(MgRankingUrl(*path, info_.gameId.c_str(), settings_));
}
