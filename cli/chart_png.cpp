/*
 * Paints a chart as PNG through a painter library loaded at run time from a path relative to the
 * running program. The library load and its entry-point lookup happen once and are kept in a
 * function-local static, failure included. A failed load therefore returns the same error on every
 * later call without trying again. ChartPng checks the picture's Problem before anything is
 * loaded.
 */
#include <dlfcn.h>
#include <unistd.h>
#include <climits>

#include <filesystem>

#include "chart_qt/chart_image.h"
#include "cli/chart_pictures.h"
#include "cli/reports.h"

namespace resonara {
namespace {

// The painter's path from the folder of the running program.
constexpr const char* kPainterFromProgram = RESONARA_PAINTER_FROM_BIN;

std::string ProgramFolder() {
    char path[PATH_MAX];
    // readlink does not add a terminating null; the returned length bounds the string instead, and
    // one byte is held back from the buffer.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    // When the link cannot be read, the current folder stands in as the program's folder.
    if (length <= 0) return ".";
    return std::filesystem::path(std::string(path, static_cast<std::size_t>(length))).parent_path().string();
}

struct LoadedPainter {
    ChartPngPainter paint = nullptr;
    std::string error;
};

// Loaded once and kept: Qt does not expect its libraries to leave the process.
LoadedPainter LoadPainter() {
    // lexically_normal folds any ".." steps in the relative painter path into the program's
    // folder.
    const std::string path = (std::filesystem::path(ProgramFolder()) / kPainterFromProgram).lexically_normal().string();
    // RTLD_NOW resolves every symbol at load time, so a missing dependency fails here with
    // dlerror's text, not later while painting.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return {nullptr, std::string("cannot start painting: ") + dlerror()};
    auto* paint = reinterpret_cast<ChartPngPainter>(dlsym(library, kChartPngEntryPoint));
    if (paint == nullptr) return {nullptr, std::string("cannot start painting: ") + dlerror()};
    return {paint, {}};
}

}  // namespace

std::optional<std::string> PicturePng(const ChartPicture& picture, std::string& error) {
    // Initialised on the first call only; later calls reuse the painter or its error.
    static const LoadedPainter painter = LoadPainter();
    if (painter.paint == nullptr) {
        error = painter.error;
        return std::nullopt;
    }
    std::string png;
    if (!painter.paint(picture, png, error)) return std::nullopt;
    return png;
}

std::optional<std::string> ChartPng(const DesignerOptions& options, std::span<const NamedRun> runs,
                                    std::string& error) {
    const PictureOfRuns picture(options, runs);
    if (!picture.Problem().empty()) {
        error = picture.Problem();
        return std::nullopt;
    }
    return PicturePng(picture.Picture(), error);
}

}  // namespace resonara
