// A view without a window: keeps every presented frame as a 32-bit image
// and records what the runtime asked of it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/view_target.h"

namespace platform {

// Pixels 0x00RRGGBB, row after row without gaps.
struct RgbImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;

    uint32_t At(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

struct RecordedMessageBox {
    std::string text;
    std::string caption;
    uint32_t style = 0;
};

class HeadlessView final : public ViewTarget {
public:
    HeadlessView(int32_t width, int32_t height, int depth = 32);

    Size ClientSize() const override { return size_; }
    Point ClientOrigin() const override { return origin_; }
    int ScreenDepth() const override { return depth_; }
    bool Present(const Surface& source, const Rect& sourceRect, Point clientPoint) override;
    Point PointerPosition() const override { return pointer_; }
    int ShowCursor(bool show) override;
    WindowHandle MessageBoxOwner() override { return Handle(); }
    int MessageBox(std::string_view text, std::string_view caption, uint32_t style) override;
    void PostClose() override { ++closesPosted_; }
    void Destroy() override { destroyed_ = true; }

    void SetDepth(int depth) { depth_ = depth; }
    void SetClientOrigin(Point origin) { origin_ = origin; }
    void SetPointerPosition(Point screen) { pointer_ = screen; }
    // Makes the next count presents fail.
    void FailPresents(int count) { failPresents_ = count; }

    // The client image after each successful present, oldest first.
    const std::vector<RgbImage>& Frames() const { return frames_; }
    void ClearFrames() { frames_.clear(); }
    // The client image as it is now.
    const RgbImage& Current() const { return current_; }
    // Writes frame index (negative: from the end) as PNG; false on failure.
    bool WriteFramePng(int index, const std::string& path) const;

    const std::vector<RecordedMessageBox>& MessageBoxes() const { return boxes_; }
    int CursorCounter() const { return cursorCounter_; }
    int ClosesPosted() const { return closesPosted_; }
    bool Destroyed() const { return destroyed_; }

private:
    Size size_;
    Point origin_;
    Point pointer_;
    int depth_;
    int failPresents_ = 0;
    int cursorCounter_ = 0;
    int closesPosted_ = 0;
    bool destroyed_ = false;
    RgbImage current_;
    std::vector<RgbImage> frames_;
    std::vector<RecordedMessageBox> boxes_;
};

}  // namespace platform
