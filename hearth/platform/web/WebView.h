/// The page's canvas behind the engine's GLView: the largest 4:3 box that fits the browser
/// window (letterboxed, laid out again on every resize or turn of the device), its drawing
/// buffer that box times the device pixel ratio so it stays sharp on dense screens. The frame
/// size is the box in CSS pixels, the space touches arrive in. A Ref, retained by the director.
#pragma once

#include <string>

#include "hearth/director/GLView.h"

namespace hearth {

class WebView : public GLView {
public:
    /// The canvas `selector` (e.g. "#canvas"), laid out at once for an `aspectWidth` x
    /// `aspectHeight` picture.
    static WebView* create(const std::string& name, const std::string& selector, int aspectWidth,
                           int aspectHeight);
    ~WebView() override;

    const std::string& selector() const { return selector_; }
    /// Fits the canvas to the window again (the resize callback calls it).
    void layOut();
    /// The drawing buffer's size in device pixels.
    int bufferWidth() const { return bufferWidth_; }
    int bufferHeight() const { return bufferHeight_; }

    /// The largest box of the given aspect inside `width` x `height`, in whole CSS pixels.
    static void fit(double width, double height, int aspectWidth, int aspectHeight,
                    double& boxWidth, double& boxHeight);

private:
    WebView() = default;

    std::string selector_;
    int aspectWidth_ = 4, aspectHeight_ = 3;
    int bufferWidth_ = 0, bufferHeight_ = 0;
};

}  // namespace hearth
