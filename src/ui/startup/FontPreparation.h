#pragma once

#include <array>
#include <string>
#include <thread>

namespace runovnik {

// Metric look-alikes of "MS Sans Serif" for the sizes its bitmap face lacks.
inline constexpr std::array<const char*, 4> kOutlineSansFamilies = {"Liberation Sans", "Nimbus Sans", "Arial",
                                                                    "DejaVu Sans"};

// What fontconfig knows of the program's faces, worked out on a thread of
// its own while the application connects to the display. fontconfig's own
// set-up is most of that cost, and the windows need none of it until they
// lay out their first text.
struct FontFacts {
    bool Prepared = false;          // false without fontconfig, or when it could not set itself up
    std::string BitmapSansFamily;   // registered with fontconfig; empty when the file is missing
    std::string BlackletterFamily;  // already known to fontconfig, or registered with it
    std::string OutlineSansFamily;  // the first installed of the look-alikes
};

class FontPreparation {
public:
    // Starts the work; call before the application object exists, to give
    // it its head start.
    FontPreparation();
    ~FontPreparation();
    FontPreparation(const FontPreparation&) = delete;
    FontPreparation& operator=(const FontPreparation&) = delete;

    // Waits for the work to end.
    void Wait();
    FontFacts Facts();

private:
    FontFacts facts_;
    std::thread worker_;
};

} // namespace runovnik
