#include "swf/swffmt.h"

#include "swf/bitsutil.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <span>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

namespace
{

constexpr size_t kHeaderSize = 8;
constexpr uint32_t kTagIndexStep = 512;
// The largest magnitude a RECT field can hold: Nbits has 5 bits, so a field
// is at most 31 bits wide, two's complement.
constexpr int64_t kRectLimit = int64_t{1} << 30;

std::span<const uint8_t> Bytes(const QByteArray &data)
{
    return {reinterpret_cast<const uint8_t *>(data.constData()), static_cast<size_t>(data.size())};
}

// A failure of a step on the file: the step's fixed text with the system's
// error code, then the file and what went wrong in words. `cause` says it
// where the code (0 for a file that ends early) does not.
ESWFFile FileError(const char *text, int code, const QString &fileName, const QString &cause = {})
{
    QString words = cause;
    if (words.isEmpty())
        words = code == EISDIR
                    ? QCoreApplication::translate("SwfFile", "it is a folder, not a file")
                    : QString::fromLocal8Bit(std::strerror(code));
    return ESWFFile(QStringLiteral("%1: \"%2\": %3.")
                        .arg(QString::fromLatin1(text).arg(code), fileName, words));
}

// The zlib failure: its fixed text "error", then the file and the cause.
ESWFFile ZlibError(const QString &fileName, const QString &cause)
{
    return ESWFFile(QStringLiteral("error: \"%1\": %2.").arg(fileName, cause));
}

QString FileEndsInHeader(int64_t size)
{
    return QCoreApplication::translate("SwfFile",
                                       "the file ends after %1 bytes, inside the %2-byte header")
        .arg(size)
        .arg(kHeaderSize);
}

// A file opened for reading, closed on every way out of the load. Opening
// does not wait for a writer when the name is a FIFO; the load refuses it.
class TReadOnlyFile
{
  public:
    explicit TReadOnlyFile(const QString &fileName)
        : Fd(::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK))
    {
    }
    ~TReadOnlyFile()
    {
        if (Fd >= 0)
            ::close(Fd);
    }
    TReadOnlyFile(const TReadOnlyFile &) = delete;
    TReadOnlyFile &operator=(const TReadOnlyFile &) = delete;

    bool IsOpen() const { return Fd >= 0; }
    int Handle() const { return Fd; }

    // Reads until `size` bytes have arrived, the file ends or a read fails;
    // true when all arrived. errno is 0 when the file ended early.
    bool ReadFully(void *buffer, size_t size)
    {
        errno = 0;
        auto *out = static_cast<char *>(buffer);
        while (size > 0) {
            const ssize_t n = ::read(Fd, out, size);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            out += n;
            size -= static_cast<size_t>(n);
        }
        return true;
    }

  private:
    int Fd;
};

bool WriteFully(int fd, const QByteArray &data)
{
    const char *in = data.constData();
    size_t size = static_cast<size_t>(data.size());
    while (size > 0) {
        const ssize_t n = ::write(fd, in, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        in += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Writes `parts` to a new file beside `fileName` and renames it over that
// name once complete, so a failed save (a full disk, say) leaves an existing
// file as it was. A link is written through; an existing file keeps its
// permissions, a new one gets the user's default (0666 less the umask).
// There is no disk sync: the rename already keeps a crash from mixing old
// and new bytes, and a sync would cost more than all the rest of a save.
void ReplaceFile(const QString &fileName, std::initializer_list<QByteArray> parts)
{
    const QFileInfo info(fileName);
    const QByteArray target =
        QFile::encodeName(info.exists() ? info.canonicalFilePath() : fileName);
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary =
            target + ".tmp-" + QByteArray::number(QRandomGenerator::global()->generate(), 16);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        throw FileError("Save file failed! Error %1", errno, fileName);

    struct stat existing {
    };
    if (::stat(target.constData(), &existing) == 0)
        ::fchmod(fd, existing.st_mode & 07777);
    bool written = true;
    for (const QByteArray &part : parts)
        written = written && WriteFully(fd, part);
    int error = written ? 0 : errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        ::unlink(temporary.constData());
        throw FileError("File write failed! Error %1", error, fileName);
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        error = errno;
        ::unlink(temporary.constData());
        throw FileError("Save file failed! Error %1", error, fileName);
    }
}

// A plain movie whose size on disk is not its FileLength.
QString SizeDiffers(int64_t size, int64_t declared)
{
    return QCoreApplication::translate("SwfFile", "the file has %1 bytes, but its header gives %2")
        .arg(size)
        .arg(declared);
}

// Refuses a movie above the size limit by its header, before its content is
// read or inflated: `header` holds the first 8 bytes, `stored` is the size of
// the whole file. A compressed file larger than any stream of a movie within
// the limit can be is refused too. Other signatures pass; the load refuses
// them by name.
void CheckMovieSize(const QByteArray &header, int64_t stored, const QString &fileName)
{
    const bool compressed = header.startsWith("CWS");
    if (!compressed && !header.startsWith("FWS"))
        return;
    const int64_t declared = qFromLittleEndian<quint32>(header.constData() + 4);
    const auto refuse = [&](const QString &text, int64_t size) {
        throw ESWFFile(text.arg(fileName, QString::number(size), QString::number(kMaxMovieLength),
                                QString::number(kMaxMovieLength >> 20)));
    };
    if (declared > kMaxMovieLength)
        refuse(QCoreApplication::translate(
                   "SwfFile", "Target file \"%1\" is too large: its header gives %2 bytes, "
                              "and movies of more than %3 bytes (%4 MB) are not "
                              "read."),
               declared);
    const int64_t largestStream =
        compressed ? int64_t(compressBound(uLong(kMaxMovieLength))) : kMaxMovieLength;
    if (stored > largestStream + int64_t(kHeaderSize))
        refuse(QCoreApplication::translate(
                   "SwfFile", "Target file \"%1\" is too large: the file has %2 bytes, and "
                              "movies of more than %3 bytes (%4 MB) are not read."),
               stored);
}

// The bytes of a movie file. The messages of a failure are those of the
// file's load: the step that failed with the system's error code, the file
// and the cause. The header is read first, so that a plain movie whose size
// on disk differs from its FileLength, or a movie above the size limit, is
// refused before its content is allocated. Only a regular file is read: a
// FIFO or a device could make the load wait for ever or read without end.
QByteArray ReadMovieFile(const QString &fileName)
{
    TReadOnlyFile file(fileName);
    if (!file.IsOpen()) {
        const int error = errno;
        throw FileError("Open file failed! Error %1", error, fileName);
    }
    struct stat st {
    };
    if (fstat(file.Handle(), &st) != 0)
        throw ESWFFile(QCoreApplication::translate("SwfFile", "Too much file size!"));
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
        throw FileError("File read failed! Error %1", 0, fileName,
                        QCoreApplication::translate(
                            "SwfFile", "it is not a regular file (a device, a pipe or a socket)"));
    if (lseek(file.Handle(), 0, SEEK_SET) < 0)
        throw FileError("File seek position failed! Error %1", errno, fileName);
    QByteArray bytes(static_cast<qsizetype>(kHeaderSize), Qt::Uninitialized);
    if (!file.ReadFully(bytes.data(), kHeaderSize)) {
        const int error = errno;
        throw FileError("File read failed! Error %1", error, fileName,
                        error == 0 ? FileEndsInHeader(st.st_size) : QString());
    }
    const int64_t declared = qFromLittleEndian<quint32>(bytes.constData() + 4);
    CheckMovieSize(bytes, st.st_size, fileName);
    if (bytes.startsWith("FWS") && st.st_size != declared)
        throw FileError("File read failed! Error %1", 0, fileName,
                        SizeDiffers(st.st_size, declared));
    bytes.resize(static_cast<qsizetype>(st.st_size));
    if (!file.ReadFully(bytes.data() + kHeaderSize,
                        static_cast<size_t>(st.st_size) - kHeaderSize)) {
        const int error = errno;
        throw FileError("File read failed! Error %1", error, fileName,
                        error == 0 ? QCoreApplication::translate(
                                         "SwfFile", "the file became shorter while it was read")
                                   : QString());
    }
    return bytes;
}

// Inflates one zlib stream, stopping once the output passes `expected`
// bytes (at most the size limit, checked before): a longer result is refused
// anyway, and a small damaged file must not make the load allocate what its
// header claims. Bytes behind the end of the stream are ignored. A stream
// that is corrupt or ends early throws, naming `fileName`.
QByteArray Inflate(const QByteArray &packed, int64_t expected, const QString &fileName)
{
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        throw ZlibError(fileName, QCoreApplication::translate(
                                      "SwfFile", "zlib could not start (out of memory)"));
    struct TEnd {
        z_stream &Z;
        ~TEnd() { inflateEnd(&Z); }
    } end{zs};

    const uint64_t limit = static_cast<uint64_t>(std::max<int64_t>(expected, 0)) + 1;
    QByteArray out;
    uint64_t consumed = 0;
    for (;;) {
        if (zs.avail_out == 0) {
            if (zs.total_out >= limit)
                break;
            // A first guess that fits a movie of ordinary compression at
            // once, then doubling.
            const uint64_t guess =
                zs.total_out == 0 ? 8 * static_cast<uint64_t>(packed.size()) : 2 * zs.total_out;
            const uint64_t grown = std::min<uint64_t>(limit, std::max<uint64_t>(65536, guess));
            out.resize(static_cast<qsizetype>(grown));
            zs.next_out = reinterpret_cast<Bytef *>(out.data()) + zs.total_out;
            zs.avail_out = static_cast<uInt>(std::min<uint64_t>(grown - zs.total_out, UINT_MAX));
        }
        if (zs.avail_in == 0 && consumed < static_cast<uint64_t>(packed.size())) {
            zs.next_in =
                reinterpret_cast<Bytef *>(const_cast<char *>(packed.constData())) + consumed;
            zs.avail_in = static_cast<uInt>(std::min<uint64_t>(packed.size() - consumed, UINT_MAX));
            consumed += zs.avail_in;
        }
        const int result = inflate(&zs, Z_NO_FLUSH);
        if (result == Z_STREAM_END)
            break;
        if (result == Z_OK || (result == Z_BUF_ERROR && zs.avail_out == 0))
            continue;
        if (result == Z_BUF_ERROR)
            throw ZlibError(
                fileName, QCoreApplication::translate(
                              "SwfFile", "its compressed content ends early, after %1 of %2 bytes")
                              .arg(zs.total_out)
                              .arg(expected));
        if (result == Z_MEM_ERROR)
            throw ZlibError(fileName, QCoreApplication::translate(
                                          "SwfFile", "out of memory while inflating its content"));
        throw ZlibError(fileName, QCoreApplication::translate(
                                      "SwfFile", "its compressed content is damaged (zlib: %1)")
                                      .arg(QString::fromLatin1(zs.msg ? zs.msg : "data error")));
    }
    out.resize(static_cast<qsizetype>(zs.total_out));
    return out;
}

// One zlib stream at level 9: deflate, 15-bit window, memory level 8, default
// strategy, as compress2() makes it.
QByteArray Deflate(const QByteArray &content, const QString &fileName)
{
    uLongf size = compressBound(static_cast<uLong>(content.size()));
    QByteArray packed(static_cast<qsizetype>(size), Qt::Uninitialized);
    errno = 0;
    if (compress2(reinterpret_cast<Bytef *>(packed.data()), &size,
                  reinterpret_cast<const Bytef *>(content.constData()),
                  static_cast<uLong>(content.size()), Z_BEST_COMPRESSION) != Z_OK ||
        size == 0)
        throw FileError("Data compress error! Error %1", errno, fileName,
                        QCoreApplication::translate(
                            "SwfFile", "zlib could not compress the content (out of memory)"));
    packed.truncate(static_cast<qsizetype>(size));
    return packed;
}

// A field of `bits` bits read without sign, as the signed number it holds.
int32_t SignExtend(uint32_t value, int bits)
{
    if (bits == 0)
        return 0;
    const int unused = 32 - bits;
    return static_cast<int32_t>(value << unused) >> unused;
}

} // namespace

int64_t PixelsToTwips(int64_t pixels)
{
    return pixels * 1440 / 72;
}

int64_t TwipsToPixels(int64_t twips)
{
    return twips * 72 / 1440;
}

bool IsLongTag(uint16_t header)
{
    return (header & 63) == 63;
}

int TagCode(uint16_t header)
{
    return header >> 6;
}

std::optional<QByteArray> EncodeRect(int64_t xMin, int64_t xMax, int64_t yMin, int64_t yMax)
{
    const int64_t values[] = {xMin, xMax, yMin, yMax};
    // Significant bits of the widest value; a negative value needs those of
    // its complement. One more bit is the sign.
    int width = 0;
    for (const int64_t v : values) {
        if (v < -kRectLimit || v >= kRectLimit)
            return std::nullopt;
        width = std::max(width, BitLength(static_cast<uint32_t>(v >= 0 ? v : ~v)));
    }
    const int nbits = width + 1;

    QByteArray rect((5 + 4 * nbits + 7) / 8, '\0');
    rect[0] = static_cast<char>(nbits << 3);
    const std::span<uint8_t> buffer(reinterpret_cast<uint8_t *>(rect.data()),
                                    static_cast<size_t>(rect.size()));
    size_t position = 0;
    int bitOffset = 5;
    for (const int64_t v : values)
        WriteBits(buffer, nbits, position, bitOffset, v); // fits: the size counts every field
    return rect;
}

TSWFFile::TSWFFile(const QString &fileName) : FFileName(fileName)
{
    Load(ReadMovieFile(fileName));
}

TSWFFile::TSWFFile(const QByteArray &bytes, const QString &fileName) : FFileName(fileName)
{
    Load(bytes);
}

void TSWFFile::Load(const QByteArray &bytes)
{
    ReadContent(bytes);
    ReadStage();
    ReadFrameFields();
    ReadTags();
}

uint32_t TSWFFile::FileLength() const
{
    return qFromLittleEndian<quint32>(FHeader.data() + 4);
}

void TSWFFile::ThrowDamaged(const QString &what) const
{
    throw ESWFFile(QCoreApplication::translate("SwfFile", "Target file \"%1\" is damaged: %2.")
                       .arg(FFileName, what));
}

// Header and content, the content inflated when the movie is compressed.
void TSWFFile::ReadContent(const QByteArray &bytes)
{
    FFileSize = bytes.size();
    if (bytes.size() < static_cast<qsizetype>(kHeaderSize))
        throw FileError("File read failed! Error %1", 0, FFileName, FileEndsInHeader(bytes.size()));
    std::memcpy(FHeader.data(), bytes.constData(), kHeaderSize);
    if (std::memcmp(FHeader.data(), "CWS", 3) == 0)
        FCompressed = true;
    else if (std::memcmp(FHeader.data(), "FWS", 3) != 0)
        throw ESWFFile(
            QCoreApplication::translate("SwfFile", "Target file \"%1\" is not Flash Media File!")
                .arg(FFileName));

    CheckMovieSize(bytes.first(kHeaderSize), bytes.size(), FFileName);
    const int64_t declared = int64_t{FileLength()} - int64_t{kHeaderSize};
    FBodyLength = static_cast<uint32_t>(declared);
    const QByteArray stored = bytes.sliced(kHeaderSize);
    if (!FCompressed) {
        // The size of the file must be the declared one.
        if (stored.size() != declared)
            throw FileError("File read failed! Error %1", 0, FFileName,
                            SizeDiffers(bytes.size(), FileLength()));
        FBody = stored;
        return;
    }
    FBody = Inflate(stored, declared, FFileName);
    if (FBody.size() != declared)
        ThrowDamaged(
            QCoreApplication::translate(
                "SwfFile", "its content does not have the length its header gives (%1 bytes)")
                .arg(FileLength()));
}

void TSWFFile::ReadStage()
{
    const auto body = Bytes(FBody);
    size_t position = 0;
    int bitOffset = 0;
    uint32_t nbits = 0;
    if (!ReadBits(body, 5, position, bitOffset, nbits))
        ThrowDamaged(QCoreApplication::translate("SwfFile", "its content is empty"));
    FRectBits = static_cast<int>(nbits);
    FRectSize = (4 * FRectBits + 5) / 8 + 1;
    // The RECT and the four bytes of frame rate and frame count behind it.
    if (static_cast<int64_t>(FRectSize) + 4 > FBody.size())
        ThrowDamaged(
            QCoreApplication::translate("SwfFile", "its content ends before the frame count"));

    int32_t rect[4]; // Xmin, Xmax, Ymin, Ymax in twips
    for (int32_t &value : rect) {
        uint32_t raw = 0;
        ReadBits(body, FRectBits, position, bitOffset, raw); // inside: checked above
        value = SignExtend(raw, FRectBits);
    }
    // A right or lower edge before the left or upper one is no stage at all,
    // not a huge unsigned extent.
    if (rect[1] < rect[0] || rect[3] < rect[2])
        ThrowDamaged(
            QCoreApplication::translate(
                "SwfFile",
                "its stage ends before it begins (Xmin %1, Xmax %2, Ymin %3, Ymax %4 twips)")
                .arg(rect[0])
                .arg(rect[1])
                .arg(rect[2])
                .arg(rect[3]));
    FStageLeft = static_cast<int32_t>(TwipsToPixels(rect[0]));
    FStageWidth = static_cast<uint32_t>(TwipsToPixels(int64_t{rect[1]} - rect[0]));
    FStageTop = static_cast<int32_t>(TwipsToPixels(rect[2]));
    FStageHeight = static_cast<uint32_t>(TwipsToPixels(int64_t{rect[3]} - rect[2]));
}

void TSWFFile::ReadFrameFields()
{
    FFrameRatePos = static_cast<uint32_t>(FRectSize + 1);
    FFrameRate = static_cast<uint8_t>(FBody[FFrameRatePos]);
    FFrameCountPos = static_cast<uint32_t>(FRectSize + 2);
    FFrameCount = qFromLittleEndian<quint16>(FBody.constData() + FFrameCountPos);
}

// Walks the top-level tags. The walk stops when two or fewer bytes remain
// (the closing End tag of a well-formed movie, which then counts as a zero
// entry) or at an End tag that reaches the end of the content.
void TSWFFile::ReadTags()
{
    const uint64_t end = FBodyLength;
    const char *body = FBody.constData();
    std::vector<TSWFTag> tags(kTagIndexStep);
    uint32_t i = 0;
    uint64_t p = static_cast<uint64_t>(FRectSize) + 4;
    while (p + 2 < end) {
        const uint16_t header = qFromLittleEndian<quint16>(body + p);
        p += 2;
        if (i == tags.size())
            tags.resize(tags.size() + kTagIndexStep);
        const int code = TagCode(header);
        uint64_t length = header & 63;
        if (IsLongTag(header)) {
            if (p + 4 > end)
                ThrowDamaged(QCoreApplication::translate(
                                 "SwfFile", "tag %1 (code %2) runs past the end of its content")
                                 .arg(i)
                                 .arg(code));
            length = qFromLittleEndian<quint32>(body + p);
            p += 4;
        }
        if (p + length > end)
            ThrowDamaged(QCoreApplication::translate(
                             "SwfFile", "tag %1 (code %2) runs past the end of its content")
                             .arg(i)
                             .arg(code));
        tags[i] = {static_cast<uint32_t>(length), static_cast<uint32_t>(p), code};
        p += length;
        if (code == 0 && p >= end)
            break;
        ++i;
    }
    tags.resize(i + 1);
    FTags = std::move(tags);
}

bool TSWFFile::SaveToFile(const QString &fileName)
{
    FFileName = fileName;
    return Save();
}

QByteArray TSWFFile::SaveToBytes()
{
    // NewBody is empty until an edit; an unedited movie is saved as loaded.
    const QByteArray &content = FNewBody.isEmpty() ? FBody : FNewBody;
    qToLittleEndian<quint32>(FBodyLength + static_cast<uint32_t>(kHeaderSize), FHeader.data() + 4);
    std::memcpy(FHeader.data(), FCompressed ? "CWS" : "FWS", 3);
    const QByteArray header(reinterpret_cast<const char *>(FHeader.data()), kHeaderSize);
    return header + (FCompressed ? Deflate(content, FFileName) : content);
}

bool TSWFFile::Save()
{
    const QByteArray movie = SaveToBytes();
    ReplaceFile(FFileName, {movie});
    FFileSize = movie.size();
    return true;
}

void TSWFFile::RewriteStage(int32_t width, int32_t height)
{
    const auto rect =
        EncodeRect(PixelsToTwips(FStageLeft), PixelsToTwips(int64_t{FStageLeft} + width),
                   PixelsToTwips(FStageTop), PixelsToTwips(int64_t{FStageTop} + height));
    if (!rect)
        throw ESWFFile(QCoreApplication::translate(
                           "SwfFile", "A stage of %1 x %2 pixels at (%3, %4) cannot be stored in "
                                      "the movie \"%5\".")
                           .arg(width)
                           .arg(height)
                           .arg(FStageLeft)
                           .arg(FStageTop)
                           .arg(FFileName));
    // Made from the loaded content each time, so a second edit replaces
    // the first.
    QByteArray content;
    content.reserve(rect->size() + FBody.size() - FRectSize);
    content.append(*rect).append(QByteArrayView(FBody).sliced(FRectSize));
    FNewBody = std::move(content);
    FBodyLength = static_cast<uint32_t>(FNewBody.size());
}

bool TSWFFile::SetStageSize(const QString &fileName, int32_t width, int32_t height)
{
    RewriteStage(width, height);
    return SaveToFile(fileName);
}
