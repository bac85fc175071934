// Draws every art piece onto one contact sheet, for looking the art over without the game:
//   qf_art_sheet sheet.png [ADDRESS-PREFIX]
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <cairo.h>

#include "content/art/ArtAssets.h"
#include "content/art/Painter.h"
#include "platform/render/Texture.h"

using namespace QuorvaneFighter::Content;

// Returns 0 once the sheet is written, 1 if writing fails and 2 for a wrong number of arguments.
int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s OUT.png [ADDRESS-PREFIX]\n", argv[0]);
        return 2;
    }
    constexpr int kCell = 300, kColumns = 8, kLabel = 24;
    std::vector<ArtPiece> pieces = ArtPieces();
    if (argc == 3) {
        const std::string prefix = argv[2];
        // Filtering comes before the layout, so the remaining pieces close up and the row count
        // fits them.
        std::erase_if(pieces, [&](const ArtPiece& p) { return !p.address.starts_with(prefix); });
    }
    // Rounds up, so a partly filled last row still gets its space: 17 pieces give (17 + 7) / 8 = 3
    // rows.
    const int rows = static_cast<int>((pieces.size() + kColumns - 1) / kColumns);
    cairo_surface_t* sheet =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kColumns * kCell, rows * (kCell + kLabel));
    cairo_t* cr = cairo_create(sheet);
    const Color base = Hex(Palette::kBase);
    cairo_set_source_rgb(cr, base.r, base.g, base.b);
    cairo_paint(cr);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Held until the end of the pass because the cairo surface below uses these pixels in
        // place, without a copy.
        const platform::render::TexturePtr texture = TextureOf(pieces[i].draw());
        const double x = static_cast<double>(i % kColumns) * kCell;
        const double y = static_cast<double>(i / kColumns) * (kCell + kLabel);
        // A piece without a texture leaves its cell empty but still gets its label.
        if (texture) {
            cairo_surface_t* image = cairo_image_surface_create_for_data(
                reinterpret_cast<unsigned char*>(texture->Pixels()), CAIRO_FORMAT_ARGB32,
                texture->Width(), texture->Height(), texture->StrideBytes());
            // Shrinks to fit and never enlarges. A header 720 wide is scaled by 288 / 720 = 0.4,
            // leaving 6 pixels free at either side.
            const double scale =
                std::min(1.0, (kCell - 12.0) / std::max(texture->Width(), texture->Height()));
            // Save and restore confine the shift and scale to this cell; otherwise they would add
            // up from piece to piece and distort the labels.
            cairo_save(cr);
            cairo_translate(cr, x + (kCell - texture->Width() * scale) / 2,
                            y + (kCell - texture->Height() * scale) / 2);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, image, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
            cairo_surface_destroy(image);
        }
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 14);
        // The baseline falls inside the 24 pixel strip below the cell.
        cairo_move_to(cr, x + 6, y + kCell + 16);
        cairo_show_text(cr, pieces[i].address.c_str());
    }
    cairo_destroy(cr);
    // The result is taken before the surface is released, and it decides both the message and the
    // exit code.
    const bool ok = cairo_surface_write_to_png(sheet, argv[1]) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    if (!ok) std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return ok ? 0 : 1;
}
