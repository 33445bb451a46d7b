#include "design_opening.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include "design_file.h"
#include "design_record.h"

namespace resonara {

std::optional<std::string> DesignFileArgument() {
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) return std::nullopt;
    const QByteArray path = QFile::encodeName(arguments.at(1));
    return std::string(path.constData(), static_cast<std::size_t>(path.size()));
}

std::string OpenDesignFile(BoxDesign& design, const std::string& path) {
    const DesignRead read = ReadDesignFile(path);
    if (!read.error.empty()) return "Cannot open the design file " + read.error;
    ApplyDesignInputs(design, read.design);
    return {};
}

}  // namespace resonara
