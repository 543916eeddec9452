// Drawing ImGui's frame with SDL_Renderer. The stock back end hands every triangle to
// SDL_RenderGeometryRaw; SDL's software renderer turns a textured rectangle into a plain copy
// there, but draws a solid one (a panel's ground, a frame, a bar) by stretching the atlas's white
// pixel over it with blending, several times slower than a fill. Solid rectangles are filled
// here; everything else goes to SDL as before, in the same order.
#include "platform/ui_draw.h"

#include <imgui.h>

#include <algorithm>

#include "platform/gfx_internal.h"

namespace platform {

namespace {

// Indices i..i+5 are an axis-aligned rectangle drawn as the triangles (a, b, c) and (a, c, d),
// a and c opposite corners, with one colour and one texture coordinate at every corner: how
// ImGui draws a filled rectangle and each side of a frame.
bool IsSolidRectangle(const ImDrawVert* vtx, const ImDrawIdx* idx, SDL_FRect& rect,
                      SDL_Color& colour) {
  const ImDrawIdx a = idx[0], b = idx[1], c = idx[2], d = idx[5];
  if (idx[3] != a || idx[4] != c) return false;
  const ImDrawVert &va = vtx[a], &vb = vtx[b], &vc = vtx[c], &vd = vtx[d];
  if (va.col != vb.col || va.col != vc.col || va.col != vd.col) return false;
  auto same = [](const ImVec2& p, const ImVec2& q) { return p.x == q.x && p.y == q.y; };
  if (!same(va.uv, vb.uv) || !same(va.uv, vc.uv) || !same(va.uv, vd.uv)) return false;
  if (va.pos.x == vc.pos.x || va.pos.y == vc.pos.y) return false;
  const ImVec2 across1(va.pos.x, vc.pos.y), across2(vc.pos.x, va.pos.y);
  if (!((same(vb.pos, across1) && same(vd.pos, across2)) ||
        (same(vb.pos, across2) && same(vd.pos, across1))))
    return false;
  const float left = std::min(va.pos.x, vc.pos.x), top = std::min(va.pos.y, vc.pos.y);
  rect = {left, top, std::max(va.pos.x, vc.pos.x) - left, std::max(va.pos.y, vc.pos.y) - top};
  colour = {static_cast<Uint8>(va.col >> IM_COL32_R_SHIFT),
            static_cast<Uint8>(va.col >> IM_COL32_G_SHIFT),
            static_cast<Uint8>(va.col >> IM_COL32_B_SHIFT),
            static_cast<Uint8>(va.col >> IM_COL32_A_SHIFT)};
  return true;
}

void FillRectangle(SDL_Renderer* r, const SDL_FRect& rect, SDL_Color c) {
  // An opaque fill needs no blending, which makes it a plain memory fill.
  SDL_SetRenderDrawBlendMode(r, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(r, &rect);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

// Indices [from, to) of a command as triangles, by SDL.
void DrawTriangles(SDL_Renderer* r, const ImDrawList& list, const ImDrawCmd& cmd, unsigned from,
                   unsigned to) {
  if (to <= from) return;
  const ImDrawVert* vtx = list.VtxBuffer.Data + cmd.VtxOffset;
  const int vertices = list.VtxBuffer.Size - static_cast<int>(cmd.VtxOffset);
  constexpr int kStride = sizeof(ImDrawVert);
  SDL_RenderGeometryRaw(r, static_cast<SDL_Texture*>(cmd.GetTexID()), &vtx->pos.x, kStride,
                        reinterpret_cast<const SDL_Color*>(&vtx->col), kStride, &vtx->uv.x, kStride,
                        vertices, list.IdxBuffer.Data + cmd.IdxOffset + from,
                        static_cast<int>(to - from), sizeof(ImDrawIdx));
}

void DrawCommand(SDL_Renderer* r, const ImDrawList& list, const ImDrawCmd& cmd) {
  const ImDrawVert* vtx = list.VtxBuffer.Data + cmd.VtxOffset;
  const ImDrawIdx* idx = list.IdxBuffer.Data + cmd.IdxOffset;
  unsigned pending = 0;  // the first index not drawn yet
  unsigned i = 0;
  while (i + 6 <= cmd.ElemCount) {
    SDL_FRect rect;
    SDL_Color colour;
    if (!IsSolidRectangle(vtx, idx + i, rect, colour)) {
      i += 3;  // one triangle on
      continue;
    }
    DrawTriangles(r, list, cmd, pending, i);
    FillRectangle(r, rect, colour);
    i += 6;
    pending = i;
  }
  DrawTriangles(r, list, cmd, pending, cmd.ElemCount);
}

}  // namespace

void DrawUiFrame(ImDrawData* data) {
  SDL_Renderer* r = Renderer();
  if (!r || !data || data->DisplaySize.x <= 0 || data->DisplaySize.y <= 0) return;
  SDL_Rect oldViewport, oldClip;
  const bool clipped = SDL_RenderIsClipEnabled(r) == SDL_TRUE;
  SDL_RenderGetViewport(r, &oldViewport);
  SDL_RenderGetClipRect(r, &oldClip);
  SDL_RenderSetViewport(r, nullptr);

  const ImVec2 origin = data->DisplayPos;
  for (int n = 0; n < data->CmdListsCount; ++n) {
    const ImDrawList& list = *data->CmdLists[n];
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      if (cmd.UserCallback) {
        if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(&list, &cmd);
        continue;
      }
      const float left = std::max(cmd.ClipRect.x - origin.x, 0.0f);
      const float top = std::max(cmd.ClipRect.y - origin.y, 0.0f);
      const float right = std::min(cmd.ClipRect.z - origin.x, data->DisplaySize.x);
      const float bottom = std::min(cmd.ClipRect.w - origin.y, data->DisplaySize.y);
      if (right <= left || bottom <= top) continue;
      const SDL_Rect clip{static_cast<int>(left), static_cast<int>(top),
                          static_cast<int>(right - left), static_cast<int>(bottom - top)};
      SDL_RenderSetClipRect(r, &clip);
      DrawCommand(r, list, cmd);
    }
  }

  SDL_RenderSetViewport(r, &oldViewport);
  SDL_RenderSetClipRect(r, clipped ? &oldClip : nullptr);
}

}  // namespace platform
