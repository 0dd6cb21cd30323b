#include "platform/Gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

QString FromGbk(std::string_view bytes)
{
    QStringDecoder decode("GBK");
    return decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

std::string ToGbk(const QString& text)
{
    QStringEncoder encode("GBK");
    const QByteArray bytes = encode(text);
    return std::string(bytes.constData(), size_t(bytes.size()));
}

std::string CutGbk(const std::string& bytes, size_t maxBytes)
{
    size_t i = 0;
    while (i < bytes.size()) {
        // A lead byte of 0x81..0xFE starts a two-byte character.
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const size_t width = (lead >= 0x81 && lead <= 0xFE && i + 1 < bytes.size()) ? 2 : 1;
        if (i + width > maxBytes)
            break;
        i += width;
    }
    return bytes.substr(0, i);
}
