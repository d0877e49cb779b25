/*
 * Decodes MPEG audio from a seekable device into interleaved double samples through libmpg123.
 * Constructing the reader opens the stream, lets the first frame decide rate and channel count,
 * and then narrows the decoder to that one format; after that Read() pulls samples and Rewind()
 * starts over. The decoder gets its bytes through two static callbacks that shift every position
 * by Base. Failing statuses met while opening or reading go through Fail(), which words them by
 * the status and by how much was already decoded.
 */
#include "audio/MpegAudioReader.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QLocale>
#include <QRegularExpression>
#include <cstdio>
#include <mpg123.h>
#include <mutex>
#include <vector>

// The caller owns the returned handle and has to delete it; TMpegReader does so through
// THandleDeleter.
mpg123_handle *NewFloatDecoder(long flags)
{
    static std::once_flag initialised;
    std::call_once(initialised, [] { mpg123_init(); });
    int status = MPG123_OK;
    mpg123_handle *handle = mpg123_new(nullptr, &status);
    if (!handle)
        throw EMpegAudio(QString::fromUtf8(mpg123_plain_strerror(status)));
    // No messages on stderr: failures come back as errors.
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | flags, 0);
    // The accepted formats are cleared first so that only float output remains. Read() takes the
    // decoded bytes as floats, so any other encoding would turn into noise.
    mpg123_format_none(handle);
    const long *rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    for (size_t i = 0; i < count; ++i)
        mpg123_format(handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    return handle;
}

namespace
{

// Counts empty reads in a row; the 65th one ends the sound, so Read() cannot loop forever.
constexpr int kMaxIdleReads = 64;

// The decoder's words for what went wrong, without its code number and
// final stop (the message goes on after them).
QString Reason(mpg123_handle *handle, int status)
{
    // MPG123_ERR only says that something failed; the actual code is kept in the handle.
    const char *text =
        mpg123_plain_strerror(status == MPG123_ERR ? mpg123_errcode(handle) : status);
    // For example, "Bad thing. (code 12)" loses its code, then its full stop, and comes out as
    // "bad thing".
    static const QRegularExpression code(QStringLiteral("\\s*\\(code \\d+\\)\\s*$"));
    QString reason = QString::fromUtf8(text ? text : "unknown error").remove(code).trimmed();
    if (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    if (!reason.isEmpty())
        reason[0] = reason[0].toLower();
    return reason;
}

struct THandleDeleter {
    void operator()(mpg123_handle *handle) const
    {
        mpg123_close(handle);
        mpg123_delete(handle);
    }
};

class TMpegReader : public TPcmReader
{
  public:
    TMpegReader(std::unique_ptr<QIODevice> device, qint64 firstFrame)
        : Device(std::move(device)), Base(firstFrame), Owner(NewFloatDecoder()), Handle(Owner.get())
    {
        int status = MPG123_OK;
        // The callbacks must be in place before Open(), since mpg123_open_handle reads through
        // them.
        mpg123_replace_reader_handle(Handle, &TMpegReader::ReadBytes, &TMpegReader::SeekBytes,
                                     nullptr);
        // Every rate and channel count, until the first frame fixes them.
        Open();
        long rate = 0;
        int channels = 0;
        int encoding = 0;
        // Asking for the format makes the decoder read up to its first frame, so data without one
        // fails here, in the constructor.
        status = mpg123_getformat(Handle, &rate, &channels, &encoding);
        if (status != MPG123_OK)
            Fail(status);
        FFormat = {quint32(rate), channels};
        mpg123_format_none(Handle);
        mpg123_format(Handle, rate, channels, MPG123_ENC_FLOAT_32);
    }

    TPcmFormat Format() const override { return FFormat; }

    qint64 Read(double *out, qint64 frames) override
    {
        // Counts single samples, not frames: 480 stereo frames need 960 floats, and `out` must
        // have room for as many doubles.
        const size_t wanted = size_t(frames * FFormat.Channels);
        Floats.resize(wanted);
        size_t filled = 0;
        int idle = 0;
        while (!Ended && filled < wanted) {
            size_t bytes = 0;
            const int status = mpg123_read(Handle, Floats.data() + filled,
                                           (wanted - filled) * sizeof(float), &bytes);
            // Counted before the status is examined, so samples that arrive together with
            // MPG123_DONE are kept.
            filled += bytes / sizeof(float);
            Decoded += qint64(bytes / sizeof(float)) / FFormat.Channels;
            // A decoder that goes on giving nothing has nothing more to give.
            idle = bytes == 0 ? idle + 1 : 0;
            if (status == MPG123_DONE || idle > kMaxIdleReads)
                Ended = true;
            else if (status == MPG123_NEW_FORMAT)
                CheckFormat();
            else if (status != MPG123_OK)
                Fail(status);
        }
        for (size_t i = 0; i < filled; ++i)
            out[i] = double(Floats[i]);
        // Fewer frames than asked for mean the end was reached; Ended then makes further calls
        // return 0 until Rewind().
        return qint64(filled) / FFormat.Channels;
    }

    void Rewind() override
    {
        mpg123_close(Handle);
        Open();
    }

  private:
    void Open()
    {
        Ended = false;
        Decoded = 0;
        // The device must stand at the first frame before the decoder opens, as reading goes on
        // from the current position.
        if (!Device->seek(Base))
            throw EMpegAudio(Device->errorString());
        const int status = mpg123_open_handle(Handle, this);
        if (status != MPG123_OK)
            Fail(status);
    }

    void CheckFormat()
    {
        long rate = 0;
        int channels = 0;
        int encoding = 0;
        const int status = mpg123_getformat(Handle, &rate, &channels, &encoding);
        if (status != MPG123_OK)
            Fail(status);
        if (TPcmFormat{quint32(rate), channels} != FFormat)
            throw EMpegAudio(QCoreApplication::translate(
                                 "MpegAudio", "its sound changes from %1 Hz with %2 channels to %3 "
                                              "Hz with %4 partway")
                                 .arg(FFormat.SampleRate)
                                 .arg(FFormat.Channels)
                                 .arg(rate)
                                 .arg(channels));
    }

    // The place of the damage comes from Decoded: 66150 frames at 44100 Hz are reported as 1.50 s.
    [[noreturn]] void Fail(int status)
    {
        if (status == MPG123_DONE || status == MPG123_NEED_MORE)
            throw EMpegAudio(QCoreApplication::translate(
                "MpegAudio", "it holds no MPEG audio frame the decoder can read"));
        // Damage after the first frames: the decoder skips a little of it
        // (up to 1 KB of bytes that are no frame), not a hole of more.
        if (Decoded > 0)
            throw EMpegAudio(
                QCoreApplication::translate("MpegAudio", "it is damaged %1 s in (%2)")
                    .arg(QLocale().toString(double(Decoded) / FFormat.SampleRate, 'f', 2))
                    .arg(Reason(Handle, status)));
        throw EMpegAudio(Reason(Handle, status));
    }

    static mpg123_ssize_t ReadBytes(void *handle, void *buffer, size_t bytes)
    {
        auto *self = static_cast<TMpegReader *>(handle);
        return mpg123_ssize_t(self->Device->read(static_cast<char *>(buffer), qint64(bytes)));
    }

    // Positions as the decoder sees them: 0 is the first frame.
    static off_t SeekBytes(void *handle, off_t offset, int whence)
    {
        auto *self = static_cast<TMpegReader *>(handle);
        QIODevice &device = *self->Device;
        qint64 to = offset;
        if (whence == SEEK_SET)
            to += self->Base;
        else if (whence == SEEK_CUR)
            to += device.pos();
        else if (whence == SEEK_END)
            to += device.size();
        else
            return -1;
        // A target before the first frame is refused. With Base 1000, SEEK_SET to 200 moves the
        // device to 1200 and returns 200.
        if (to < self->Base || !device.seek(to))
            return -1;
        return off_t(to - self->Base);
    }

    // Declared before Owner, so it is destroyed after it: the decoder is closed while its device
    // still exists.
    std::unique_ptr<QIODevice> Device;
    const qint64 Base;
    std::unique_ptr<mpg123_handle, THandleDeleter> Owner;
    mpg123_handle *const Handle;
    TPcmFormat FFormat;
    std::vector<float> Floats;
    bool Ended = false;
    qint64 Decoded = 0; // sample frames since the first
};

} // namespace

std::unique_ptr<TPcmReader> OpenMpegSamples(std::unique_ptr<QIODevice> device, qint64 firstFrame)
{
    return std::make_unique<TMpegReader>(std::move(device), firstFrame);
}
