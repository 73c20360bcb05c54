// Message boxes with their icon. The toolkit's GTK message dialog drops the
// icon, so the boxes are the toolkit's generic dialog, which draws it.
#pragma once
#include <wx/string.h>

class wxWindow;

// style: wxOK and wxICON_ERROR, wxICON_WARNING or wxICON_INFORMATION, as for
// wxMessageBox. Returns when the box is closed.
void MgShowMessageBox(wxWindow* owner, const wxString& text, const wxString& caption, long style);
