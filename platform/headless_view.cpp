/*
 * Keeps one client image at the view's size and copies each successful present into it. A copy of
 * the whole image is then appended to the frame list, so tests can inspect every presented frame.
 * Cursor, message-box and close calls are only counted or recorded, and nothing is shown.
 */
#include "platform/headless_view.h"

#include <algorithm>

#include "platform/png_writer.h"

namespace platform {

HeadlessView::HeadlessView(int32_t width, int32_t height, int depth)
    : size_{std::max(width, 0), std::max(height, 0)}, depth_(depth) {
    current_.width = size_.width;
    current_.height = size_.height;
    current_.pixels.assign(static_cast<size_t>(size_.width) * size_.height, 0);
}

bool HeadlessView::Present(const Surface& source, const Rect& sourceRect, Point clientPoint) {
    // A forced failure is used up before any check, so it leaves current_ and frames_ unchanged.
    if (failPresents_ > 0) {
        --failPresents_;
        return false;
    }
    const Rect dest{clientPoint.x, clientPoint.y, clientPoint.x + sourceRect.Width(),
                    clientPoint.y + sourceRect.Height()};
    // There is no clipping. A present that is partly outside either image fails as a whole and
    // records no frame.
    if (!RectInside(sourceRect, source.Width(), source.Height()) ||
        !RectInside(dest, size_.width, size_.height)) {
        return false;
    }
    // The offset is top * width + left. For dest (5, 2) in a 640-wide view that is 1285, and each
    // row advances by 640 pixels.
    ConvertToRgb32(source, sourceRect,
                   current_.pixels.data() + static_cast<size_t>(dest.top) * size_.width + dest.left,
                   size_.width);
    frames_.push_back(current_);
    return true;
}

int HeadlessView::ShowCursor(bool show) {
    // Not clamped: more hides than shows drive the counter below zero.
    cursorCounter_ += show ? 1 : -1;
    return cursorCounter_;
}

int HeadlessView::MessageBox(std::string_view text, std::string_view caption, uint32_t style) {
    boxes_.push_back(RecordedMessageBox{std::string(text), std::string(caption), style});
    return IDOK;
}

bool HeadlessView::WriteFramePng(int index, const std::string& path) const {
    const int count = static_cast<int>(frames_.size());
    // Example: -1 with 3 frames gives index 2, and -4 gives -1, which is rejected.
    if (index < 0) index += count;
    if (index < 0 || index >= count) return false;
    const RgbImage& frame = frames_[index];
    return WritePng(path, frame.width, frame.height, frame.pixels.data(), frame.width);
}

}  // namespace platform
