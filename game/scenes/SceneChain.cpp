// The chain's table: the only file that includes every scene, so that no scene includes
// another. Rows in the order a round plays them; the SceneId enum follows the same order.
#include "game/app/SceneChain.h"
#include "game/app/ScenePictures.h"

#include <array>

#include "game/scenes/delivery/Dressup.h"
#include "game/scenes/delivery/Last_scean.h"
#include "game/scenes/delivery/Order_scean.h"
#include "game/scenes/delivery/Scooter_wash.h"
#include "game/scenes/front/LevelScreen.h"
#include "game/scenes/front/Main_Scrren.h"
#include "game/scenes/front/SplashScreen.h"
#include "game/scenes/production/Phase_1.h"
#include "game/scenes/production/Phase_2.h"
#include "game/scenes/production/Phase_3.h"
#include "game/scenes/production/Phase_4.h"
#include "game/scenes/production/Phase_5.h"
#include "game/scenes/production/Phase_6.h"
#include "game/scenes/production/Phase_7.h"
#include "game/scenes/production/Phase_8.h"
#include "hearth/base/Assert.h"

namespace {

using enum SceneId;
constexpr SceneTransition kSlide = SceneTransition::SlideInFromTop;
constexpr SceneTransition kFade = SceneTransition::Fade;

/// Scene, factory, next (target, transition), back key (target, transition), pictures to read
/// ahead before a first visit.
const std::array<SceneLink, 15>& chain() {
    static const std::array<SceneLink, 15> table{{
        {SplashScreen, "SplashScreen", &::SplashScreen::createScene,
         SceneEdge{Main_Scrren, SceneTransition::None}, std::nullopt},
        // The title's back key opens the exit dialog instead.
        {Main_Scrren, "Main_Scrren", &::Main_Scrren::createScene, SceneEdge{LevelScreen, kFade},
         std::nullopt},
        // While the rate popup is open the selection's back key only closes it.
        {LevelScreen, "LevelScreen", &::LevelScreen::createScene, SceneEdge{Phase_1, kSlide},
         SceneEdge{Main_Scrren, kFade}},
        {Phase_1, "Phase_1", &::Phase_1::createScene, SceneEdge{Phase_2, kSlide},
         SceneEdge{LevelScreen, kSlide}},
        {Phase_2, "Phase_2", &::Phase_2::createScene, SceneEdge{Phase_3, kSlide},
         SceneEdge{LevelScreen, kSlide}},
        {Phase_3, "Phase_3", &::Phase_3::createScene, SceneEdge{Phase_4, kSlide},
         SceneEdge{LevelScreen, kSlide}},
        {Phase_4, "Phase_4", &::Phase_4::createScene, SceneEdge{Phase_5, kSlide},
         SceneEdge{LevelScreen, kSlide}},
        {Phase_5, "Phase_5", &::Phase_5::createScene, SceneEdge{Phase_6, kSlide},
         SceneEdge{LevelScreen, kSlide}},
        {Phase_6, "Phase_6", &::Phase_6::createScene, SceneEdge{Phase_7, kSlide},
         SceneEdge{LevelScreen, kSlide}},
        {Phase_7, "Phase_7", &::Phase_7::createScene, SceneEdge{Phase_8, kSlide},
         SceneEdge{LevelScreen, kSlide}},
        {Phase_8, "Phase_8", &::Phase_8::createScene, SceneEdge{Order_scean, kSlide},
         SceneEdge{LevelScreen, kSlide}},
        // The order's back key goes home to the title, not to the selection.
        {Order_scean, "Order_scean", &::Order_scean::createScene, SceneEdge{Last_scean, kSlide},
         SceneEdge{Main_Scrren, kSlide}},
        // The ride's three screen-wide backgrounds: the first one is drawn at once.
        {Last_scean,
         "Last_scean",
         &::Last_scean::createScene,
         SceneEdge{Scooter_wash, kSlide},
         SceneEdge{LevelScreen, kSlide},
         {"Last_scean_bg_1.png", "Last_scean_bg_2.png", "Last_scean_bg_3.png"}},
        {Scooter_wash, "Scooter_wash", &::Scooter_wash::createScene, SceneEdge{Dressup, kSlide},
         SceneEdge{LevelScreen, kSlide}},
        {Dressup, "Dressup", &::Dressup::createScene, SceneEdge{Main_Scrren, kSlide},
         SceneEdge{LevelScreen, kSlide}},
    }};
    return table;
}

}  // namespace

const SceneLink& sceneLink(SceneId id) {
    const SceneLink& link = chain().at(static_cast<std::size_t>(id));
    HEARTH_ASSERT(link.id == id, "the chain's rows follow the order of SceneId");
    return link;
}

hearth::Scene* createScene(SceneId id) {
    return sceneLink(id).factory();
}

void follow(const SceneEdge& edge) {
    replaceWith(edge.transition, createScene(edge.to));
}

void followNext(SceneId from) {
    if (const auto& next = sceneLink(from).next) {
        rememberScenePictures(from);
        follow(*next);
    }
}

void followBack(SceneId from) {
    if (const auto& back = sceneLink(from).back) {
        rememberScenePictures(from);
        follow(*back);
    }
}
