#include "shell/wx/desktop_opener.h"

#include <wx/evtloop.h>

#include "platform/desktop_open.h"

bool MgOpenUrlWithDesktop(const std::string& url) {
    // Repaints go on while the opener is waited for; input waits until
    // after, so nothing is clicked into meanwhile.
    return platform::OpenWithDesktop(url, [] {
        if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) loop->YieldFor(wxEVT_CATEGORY_UI);
    });
}
