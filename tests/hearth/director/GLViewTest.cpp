/*
 * Checks how a view maps window pixels to design coordinates under the stretch policy, and what a
 * view reports before a design resolution is set. Views are created directly, without a director,
 * and held by a reference-counting pointer for the length of each check.
 */
#include "hearth/director/GLView.h"

#include <gtest/gtest.h>

#include "hearth/base/RefPtr.h"
#include "hearth/director/EngineReset.h"

namespace hearth {
namespace {

class GLViewTest : public ::testing::Test {
protected:
    void TearDown() override { resetEngineForTests(); }
};

// The stretch policy: the 1024 x 768 design area fills any window, each axis on its own.
TEST_F(GLViewTest, StretchScalesEachAxisToFillTheWindow) {
    struct Case {
        float width, height;
    };
    // The sizes cover no scaling, an even doubling, and wide and tall windows whose axes scale
    // differently.
    for (const Case& c : {Case{1024, 768}, Case{2048, 1536}, Case{1280, 720}, Case{720, 1280}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        RefPtr<GLView> view = GLView::createWithRect("test", Rect(0, 0, c.width, c.height));
        view->setDesignResolutionSize(1024, 768, ResolutionPolicy::EXACT_FIT);
        EXPECT_EQ(view->getFrameSize(), Size(c.width, c.height));
        EXPECT_EQ(view->getDesignResolutionSize(), Size(1024, 768));
        // Scale is window size over design size: 1280 x 720 gives 1.25 across and 0.9375 down.
        EXPECT_FLOAT_EQ(view->getScaleX(), c.width / 1024);
        EXPECT_FLOAT_EQ(view->getScaleY(), c.height / 768);
        // Window corners land on the design corners: no border, nothing cropped.
        EXPECT_EQ(view->windowToView({0, 0}), Vec2(0, 0));
        const Vec2 far = view->windowToView({c.width, c.height});
        EXPECT_FLOAT_EQ(far.x, 1024);
        EXPECT_FLOAT_EQ(far.y, 768);
        // The centre must map to the centre as well, which a correct scale with a stray offset
        // would miss.
        const Vec2 mid = view->windowToView({c.width / 2, c.height / 2});
        EXPECT_FLOAT_EQ(mid.x, 512);
        EXPECT_FLOAT_EQ(mid.y, 384);
    }
}

TEST_F(GLViewTest, HeadlessViewDefaultsAndContextAttributes) {
    RefPtr<GLView> view = GLView::create("lanternbloom");
    EXPECT_EQ(view->getViewName(), "lanternbloom");
    EXPECT_EQ(view->getFrameSize(), Size(1024, 768));
    EXPECT_TRUE(view->isOpenGLReady());
    view->setFrameSize(800, 600);  // no design resolution yet: it follows the frame
    EXPECT_EQ(view->getDesignResolutionSize(), Size(800, 600));

    // The attributes are static, set for the class and not for one view. Depth is the fifth value
    // and stencil the sixth.
    GLView::setGLContextAttrs({8, 8, 8, 8, 24, 8});
    const GLContextAttrs attrs = GLView::getGLContextAttrs();
    EXPECT_EQ(attrs.alphaBits, 8);
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
}

}  // namespace
}  // namespace hearth
