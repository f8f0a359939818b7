/*
 * Runs three fades of 30 frames each in one sequence and reads the opacity at their boundaries,
 * where it must be exact.
 */
#include "hearth/time/FadeActions.h"

#include <gtest/gtest.h>

#include "hearth/time/Sequence.h"
#include "tests/hearth/time/ActionTestSupport.h"

namespace hearth::time_test {
namespace {

using FadeActionsTest = ActionTest;

TEST_F(FadeActionsTest, FadesEndOnTheirExactOpacity) {
    node->setOpacity(200);
    node->runAction(Sequence::create(FadeTo::create(0.5f, 253), FadeOut::create(0.5f),
                                     FadeOut::create(0.5f)->reverse()));
    runTo(15);
    // The middle is 226.5, so cutting off the fraction would give 226 and fail.
    EXPECT_EQ(node->getOpacity(), 227);  // half way from 200 to 253, rounded
    runTo(30);
    EXPECT_EQ(node->getOpacity(), 253);
    runTo(60);
    EXPECT_EQ(node->getOpacity(), 0);
    runTo(90);
    EXPECT_EQ(node->getOpacity(), 255);
}

}  // namespace
}  // namespace hearth::time_test
