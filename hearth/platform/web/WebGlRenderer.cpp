/*
 * Draws lists of textured quads with WebGL 1 into the canvas that a WebView names. create() makes
 * the context, and setUp() the shader program, the fixed index buffer and the white texture.
 * render() asks for the pictures of the frame, draws nothing until none is still decoding, then
 * joins neighbouring quads of equal texture and blend mode into batches and draws them in list
 * order. textures_ carries the state of each path between the methods: above 0 a texture name, 0
 * still decoding, below 0 failed.
 */
#include "hearth/platform/web/WebGlRenderer.h"

#include <GLES2/gl2.h>
#include <emscripten/html5.h>

#include <cstring>

#include "hearth/base/Log.h"
#include "hearth/platform/web/WebView.h"
#include "hearth/render/DrawList.h"

extern "C" {
// library_hearth_gl.js
int hearth_gl_texture(const char* path);
void hearth_gl_release(const char* path);
int hearth_gl_save_png(const char* selector, const char* path);
}

namespace hearth {

namespace {

/// One index buffer serves every batch: quads of four corners, 16-bit indices.
constexpr std::size_t kMaxQuadsPerDraw = 16384;

struct Vertex {
    float x, y, u, v;
    std::uint8_t r, g, b, a;
};
// Four floats and four colour bytes without padding. The stride and offsets given to
// glVertexAttribPointer describe this layout.
static_assert(sizeof(Vertex) == 20);

// Maps design units to clip space. uScale is 2 divided by the design size, so at a width of 800 an
// x of 0 lands on -1, 400 on 0 and 800 on 1; the origin is bottom-left.
const char* const kVertexShader = R"(
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
uniform vec2 uScale;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    gl_Position = vec4(aPosition * uScale - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// The vertex colour multiplies the picture, so white leaves it unchanged and a lower alpha fades
// it.
const char* const kFragmentShader = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    gl_FragColor = texture2D(uTexture, vUv) * vColor;
}
)";

// Returns 0 on failure, a name GL never gives to a shader, and setUp() tests for it.
GLuint compile(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char info[512] = {};
        glGetShaderInfoLog(shader, sizeof info, nullptr, info);
        logWarning("WebGL: shader does not compile: %s", info);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

/// Straight (not premultiplied) alpha, as the pictures are stored and as the desktop blends.
void setBlend(BlendMode mode) {
    if (mode == BlendMode::Additive) {
        // Adds the source, scaled by its alpha, to what is there: 0.5 at alpha 0.5 over 0.6 gives
        // 0.85. The separate alpha factors leave the canvas alpha as it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        // 0.5 at alpha 0.5 over 0.6 gives 0.25 + 0.3 = 0.55. The alpha channel uses GL_ONE for the
        // source, so an opaque canvas stays opaque: 0.5 + 1 * 0.5 = 1.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

}  // namespace

std::unique_ptr<WebGlRenderer> WebGlRenderer::create(const WebView& view) {
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    // An opaque canvas, no depth or stencil (the engine draws in order), no multisampling so
    // edges come out as on the desktop, and a drawing buffer kept between frames so that a
    // frame still waiting for a picture can leave the last one on screen.
    attrs.alpha = EM_FALSE;
    attrs.depth = EM_FALSE;
    attrs.stencil = EM_FALSE;
    attrs.antialias = EM_FALSE;
    attrs.premultipliedAlpha = EM_FALSE;
    attrs.preserveDrawingBuffer = EM_TRUE;
    attrs.majorVersion = 1;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(view.selector().c_str(), &attrs);
    if (context <= 0) {
        logWarning("WebGL: this browser cannot draw into %s (error %d)", view.selector().c_str(),
                   static_cast<int>(context));
        return nullptr;
    }
    // GL calls act on the current context, so this has to precede setUp().
    emscripten_webgl_make_context_current(context);
    std::unique_ptr<WebGlRenderer> out(new WebGlRenderer());
    // Kept as a plain pointer and read on each render, so the view must outlive the renderer.
    out->view_ = &view;
    out->context_ = static_cast<int>(context);
    // On failure the unique_ptr runs the destructor, which frees what was made so far and the
    // context; context_ must therefore be set before this call.
    if (!out->setUp())
        return nullptr;
    return out;
}

bool WebGlRenderer::setUp() {
    const GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vs || !fs)
        return false;
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    // Attribute locations take effect at linking, so they are bound before it. The numbers 0 to 2
    // are used again when the arrays are enabled and in render().
    glBindAttribLocation(program_, 0, "aPosition");
    glBindAttribLocation(program_, 1, "aUv");
    glBindAttribLocation(program_, 2, "aColor");
    glLinkProgram(program_);
    // The attached shaders are only marked here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        logWarning("WebGL: the shader program does not link");
        return false;
    }
    glUseProgram(program_);
    scaleUniform_ = glGetUniformLocation(program_, "uScale");
    // The sampler reads texture unit 0, the one render() makes active. glUniform calls need the
    // program in use, hence the order.
    glUniform1i(glGetUniformLocation(program_, "uTexture"), 0);

    std::vector<std::uint16_t> indices;
    indices.reserve(kMaxQuadsPerDraw * 6);
    // 16384 quads of four corners make 65536 vertices, just what 16-bit indices can address: the
    // last quad uses 65532 to 65535. A larger kMaxQuadsPerDraw would wrap around. Quad 1 gets 4,
    // 5, 7, 5, 6, 7.
    for (std::size_t q = 0; q < kMaxQuadsPerDraw; ++q) {
        const auto base = static_cast<std::uint16_t>(q * 4);
        // Corners bottom-left, bottom-right, top-right, top-left; split as the desktop does.
        for (const int k : {0, 1, 3, 1, 2, 3})
            indices.push_back(static_cast<std::uint16_t>(base + k));
    }
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);

    // Solid quads sample one white pixel, so their vertex colours alone colour them.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps; with this single level the texture would count
    // as incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // Shows black until the first complete frame is drawn.
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
}

WebGlRenderer::~WebGlRenderer() {
    if (context_ <= 0)
        return;
    // The deletions below act on the current context, which need not be this renderer's.
    emscripten_webgl_make_context_current(context_);
    for (const auto& [path, id] : textures_) {
        if (id > 0)
            hearth_gl_release(path.c_str());
    }
    if (white_)
        glDeleteTextures(1, &white_);
    if (vertexBuffer_)
        glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_)
        glDeleteBuffers(1, &indexBuffer_);
    if (program_)
        glDeleteProgram(program_);
    emscripten_webgl_destroy_context(context_);
}

std::size_t WebGlRenderer::textureCount() const {
    std::size_t n = 0;
    // The comparison adds 1 for a decoded picture and 0 for one that is pending or failed.
    for (const auto& entry : textures_)
        n += entry.second > 0;
    return n;
}

int WebGlRenderer::texture(const std::string& path) {
    const auto it = textures_.find(path);
    // Any settled answer is reused, a failure included, so the warning below comes once for as
    // long as the entry is kept.
    if (it != textures_.end() && it->second != 0)
        return it->second;
    const int id = hearth_gl_texture(path.c_str());
    if (id < 0)
        logWarning("WebGL: the browser cannot decode the image %s", path.c_str());
    textures_[path] = id;  // 0 stays "decoding" and is asked again next frame
    return id;
}

void WebGlRenderer::render(const DrawList& list, const Size& designSize) {
    const auto& quads = list.quads;
    // Every picture of the frame first: one still decoding keeps the last frame up.
    bool complete = true;
    // The loop does not stop at the first missing picture, so that all of them are asked for in
    // this pass and not one per frame.
    for (const DrawQuad& q : quads) {
        if (q.texturePath && texture(*q.texturePath) == 0)
            complete = false;
    }
    lastComplete_ = complete;
    if (!complete)
        return;

    const int w = view_->bufferWidth(), h = view_->bufferHeight();
    glViewport(0, 0, w, h);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program_);
    // A design size of zero gets a scale of 1 and so avoids the division.
    glUniform2f(scaleUniform_, designSize.width > 0 ? 2.0f / designSize.width : 1.0f,
                designSize.height > 0 ? 2.0f / designSize.height : 1.0f);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glActiveTexture(GL_TEXTURE0);

    // A run of neighbouring quads that one draw call can cover. first and count are in quads,
    // counted within the current chunk's vertex data.
    struct Batch {
        GLuint texture;
        BlendMode blend;
        std::size_t first, count;
    };
    std::vector<Batch> batches;
    // Each round draws at most what the index buffer covers: 20000 quads go as 16384 and then
    // 3616.
    for (std::size_t start = 0; start < quads.size(); start += kMaxQuadsPerDraw) {
        const std::size_t end = std::min(quads.size(), start + kMaxQuadsPerDraw);
        batches.clear();
        vertices_.clear();
        std::size_t drawn = 0;
        for (std::size_t i = start; i < end; ++i) {
            const DrawQuad& q = quads[i];
            GLuint tex = white_;
            if (q.texturePath) {
                // The first loop has made an entry for this path, and none is 0 here, so what is
                // not above 0 has failed.
                const int id = textures_[*q.texturePath];
                if (id <= 0)
                    continue;  // a picture that cannot be decoded draws nothing
                tex = static_cast<GLuint>(id);
            }
            // Only the last batch is compared, because joining an earlier one would change what
            // covers what. Textures A, A, B, A make three batches.
            if (batches.empty() || batches.back().texture != tex ||
                batches.back().blend != q.blend) {
                // The start is drawn and not i, since skipped quads put no vertices into the
                // buffer.
                batches.push_back({tex, q.blend, drawn, 0});
            }
            ++batches.back().count;
            ++drawn;
            for (const DrawVertex& c : q.corners) {
                const Vertex v{c.position.x, c.position.y, c.u, c.v, c.r, c.g, c.b, c.a};
                const auto* bytes = reinterpret_cast<const unsigned char*>(&v);
                vertices_.insert(vertices_.end(), bytes, bytes + sizeof v);
            }
        }
        if (batches.empty())
            continue;
        // Replaces the previous chunk's vertices, whose draw calls have already been issued.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size()), vertices_.data(),
                     GL_STREAM_DRAW);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, u)));
        // GL_TRUE scales the colour bytes from 0..255 to 0..1 for the shader.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, r)));
        for (const Batch& b : batches) {
            glBindTexture(GL_TEXTURE_2D, b.texture);
            setBlend(b.blend);
            // Six indices per quad, and the start is a byte offset into the index buffer: a batch
            // from quad 2 starts at 2 * 6 * 2 = 24.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.count * 6), GL_UNSIGNED_SHORT,
                           reinterpret_cast<const void*>(b.first * 6 * sizeof(std::uint16_t)));
        }
    }
    // Counts completed frames only; an empty list counts as well, as it clears the canvas.
    ++framesDrawn_;
}

bool WebGlRenderer::saveLastFrame(const std::string& path, PngCompression /*compression*/) {
    // Before the first completed frame the canvas holds nothing but the clear colour from setUp().
    if (framesDrawn_ == 0) {
        logWarning("WebGL: no frame drawn yet to save as %s", path.c_str());
        return false;
    }
    if (!hearth_gl_save_png(view_->selector().c_str(), path.c_str())) {
        logWarning("WebGL: cannot save the frame as %s", path.c_str());
        return false;
    }
    return true;
}

void WebGlRenderer::trimTextures(const std::set<std::string>& pathsInUse) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // Failed decodes stay remembered (they hold nothing) so their warning is not repeated;
        // one still decoding is let go by the browser side when it arrives unwanted.
        if (it->second < 0 || pathsInUse.count(it->first)) {
            ++it;
            continue;
        }
        // Released before the erase, because the path string lives in the entry. A path drawn
        // again later is asked for anew by texture().
        hearth_gl_release(it->first.c_str());
        it = textures_.erase(it);
    }
}

}  // namespace hearth
