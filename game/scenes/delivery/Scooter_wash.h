/// The scooter wash after the delivery: pump up the flat tyre, soap the dusty scooter with the
/// sponge and rinse the foam off with the shower. A layer owned by its engine scene; its sprite
/// fields are plain pointers to its children.
#pragma once

#include "game/frame/SceneFrame.h"
#include "hearth/math/Vec2.h"

namespace hearth {
class ParticleSystem;
class Sprite;
}  // namespace hearth

class Scooter_wash : public SceneFrame {
public:
    static hearth::Scene* createScene();

    bool init() override;

    hearth::Sprite* sky = nullptr;
    /// Indices 1 to 3.
    hearth::Sprite* clouds[4] = {};
    hearth::Sprite* stand = nullptr;
    hearth::Sprite* scooter = nullptr;
    hearth::Sprite* box_cover = nullptr;
    hearth::Sprite* good_tyre = nullptr;
    /// Takes the intact wheel's picture once pumped.
    hearth::Sprite* flat_tyre = nullptr;
    hearth::Sprite* dust = nullptr;
    /// Indices 1 to 3, pump, sponge and shower from top to bottom; opacity 255 active, 150 not.
    hearth::Sprite* tool_buttons[4] = {};
    /// Indices 1 to 29.
    hearth::Sprite* foam_spots[30] = {};
    hearth::Sprite* pump = nullptr;
    /// Its opacity counts the strokes down from 255; the third stroke brings it to 252.
    hearth::Sprite* pump_handle = nullptr;
    hearth::Sprite* sponge = nullptr;
    hearth::Sprite* shower_pipe = nullptr;
    hearth::ParticleSystem* spray = nullptr;
    /// The tool in hand: 0 none, 1 sponge, 2 shower.
    int tool = 0;
    /// Foam spots shown (soaping) or washed (rinsing) so far in the current job.
    int foam_count = 0;

private:
    void touchBegan(hearth::Vec2 point) override;
    void touchMoved(hearth::Vec2 point) override;
    void touchEnded(hearth::Vec2 point) override;
    /// One stroke of the pump handle; the third inflates the tyre.
    void pump_stroke();
    /// A tap on tool button n (1 pump, 2 sponge, 3 shower) while it is lit.
    void take_tool(int n, hearth::Vec2 point);
    /// The sponge at `point` shows the hidden foam spots it touches.
    void soap(hearth::Vec2 point);
    /// The shower at `point` washes away the foam spots under its water.
    void rinse(hearth::Vec2 point);
    /// Plays `file` unless one played less than `gap` seconds ago (bg keeps the time).
    void soundByTimer(const char* file, float gap);
};
