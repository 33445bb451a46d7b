#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <string>
#include <vector>

namespace resonara::test {

// The bytes of a document read as XML 1.0 by a strict reader: well formed,
// UTF-8, and no character XML cannot hold. Its texts, or the reader's error.
inline std::vector<std::string> XmlTexts(const std::string& document) {
    QXmlStreamReader xml(QByteArray(document.data(), static_cast<qsizetype>(document.size())));
    std::vector<std::string> texts;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QStringLiteral("text")) {
            texts.push_back(xml.readElementText().toStdString());
        }
    }
    if (xml.hasError()) return {"error: " + xml.errorString().toStdString()};
    return texts;
}

}  // namespace resonara::test
