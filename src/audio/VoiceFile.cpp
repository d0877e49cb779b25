#include "audio/VoiceFile.h"

#include "audio/MP3Encoder.h"
#include "audio/MP3Probe.h"
#include "audio/MpegAudioReader.h"
#include "common/FileKind.h"
#include "common/TempDir.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryFile>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <limits>
#include <pthread.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

constexpr int kId3v1Size = 128;
// MP3 frames are looked for in windows of this size that overlap by more
// than two of the longest frames (1729 bytes: Layer II, 384 kbit/s, 32 kHz).
constexpr qint32 kScanWindow = 1 << 20;
constexpr qint32 kScanOverlap = 8192;
constexpr int kFramesInARow = 2;
// What the encoder writes is decoded again and compared with what it was
// given: shorter by more than 10 % (or 50 ms, for the shortest voices), or
// more than 20 dB quieter where the voice was audible (louder than -60 dB of
// full scale, over a quarter of a second at least), and the sound was lost.
// Resampling and the low-pass of a low bit rate take a few dB at most from
// speech, and the decoder gives the encoder's delay and padding back.
constexpr double kShortfallFraction = 0.1;
constexpr double kShortfallSeconds = 0.05;
constexpr double kLevelCheckSeconds = 0.25;
constexpr double kAudibleDb = -60;
constexpr double kQuieterDb = 20;

QString Quoted(const QString &path)
{
    return QLatin1Char('"') + path + QLatin1Char('"');
}

[[noreturn]] void Refuse(const QString &path, const QString &problem)
{
    throw EVoiceFile(VoiceFileTitle(path) + QLatin1Char(' ') + problem);
}

[[noreturn]] void RefuseCutOff(const QString &path, qint64 size)
{
    Refuse(path, QCoreApplication::translate("VoiceFile", "is cut off after %1 bytes.").arg(size));
}

[[noreturn]] void RefuseNoSound(const QString &path)
{
    Refuse(path, QCoreApplication::translate("VoiceFile", "holds no sound."));
}

[[noreturn]] void RefuseNotSound(const QString &path)
{
    Refuse(path, QCoreApplication::translate("VoiceFile", "is not a WAV or MP3 file."));
}

QByteArray ReadAt(QIODevice &device, qint64 at, qint64 size)
{
    if (!device.seek(at))
        return {};
    return device.read(size);
}

// lame reads a file with one of these endings as MPEG audio, whatever it
// holds; any other by its content.
bool EncoderReadsAsMpeg(const QString &path)
{
    const QString suffix = path.right(4).toLower();
    return suffix == QLatin1String(".mp1") || suffix == QLatin1String(".mp2") ||
           suffix == QLatin1String(".mp3") || suffix == QLatin1String(".mpg");
}

TVoiceInfo CheckWave(QIODevice &device, const QString &path, qint64 size)
{
    TVoiceInfo info;
    try {
        info.Wave = ReadWaveLayout(device);
    } catch (const EWaveFile &e) {
        switch (e.Fault()) {
        case TWaveFault::NotWave:
            RefuseNotSound(path);
        case TWaveFault::CutOff:
            RefuseCutOff(path, size);
        case TWaveFault::NoSound:
            RefuseNoSound(path);
        case TWaveFault::Unsupported:
            Refuse(path, QCoreApplication::translate(
                             "VoiceFile", "holds WAV sound the encoder cannot take: %1. Save it as "
                                          "16-bit PCM WAV or as MP3.")
                             .arg(e.Message()));
        case TWaveFault::Damaged:
            break;
        }
        Refuse(path, QCoreApplication::translate("VoiceFile", "is a damaged WAV file: %1.")
                         .arg(e.Message()));
    }
    if (info.Wave.IsCutOff())
        RefuseCutOff(path, size);
    if (info.Wave.FrameCount() == 0)
        RefuseNoSound(path);
    if (EncoderReadsAsMpeg(path))
        Refuse(path, QCoreApplication::translate(
                         "VoiceFile", "holds WAV sound but its name ends in \"%1\"; rename it to "
                                      "end in \".wav\".")
                         .arg(path.right(4)));
    info.Kind = TVoiceKind::Wave;
    return info;
}

// The first of kFramesInARow chained frames in [from, end), scanning the
// file in overlapping windows; -1 when there is none.
qint64 FindFrames(QIODevice &device, qint64 from, qint64 end)
{
    for (qint64 at = from; at < end; at += kScanWindow - kScanOverlap) {
        const QByteArray window = ReadAt(device, at, std::min<qint64>(kScanWindow, end - at));
        const auto *bytes = reinterpret_cast<const quint8 *>(window.constData());
        const qint32 found = FindChainedFrames(bytes, qint32(window.size()), 0, kFramesInARow);
        if (found >= 0)
            return at + found;
        if (at + window.size() >= end)
            break;
    }
    return -1;
}

TVoiceInfo CheckMP3(QIODevice &device, const QString &path, qint64 size)
{
    const qint64 start = SkipId3v2Tags(device, 0, size);
    if (start < 0)
        RefuseCutOff(path, size);
    qint64 end = size;
    if (end - start > kId3v1Size && ReadAt(device, end - kId3v1Size, 3) == "TAG")
        end -= kId3v1Size;
    if (start >= end)
        RefuseNoSound(path); // tags and nothing else

    TVoiceInfo info;
    info.Kind = TVoiceKind::MP3;
    info.FirstFrame = FindFrames(device, start, end);
    if (info.FirstFrame >= 0)
        return info;

    // One frame alone, and nothing behind it: MP3, but too little to hear.
    const QByteArray head = ReadAt(device, start, 4);
    if (head.size() == 4) {
        const quint32 header = qFromLittleEndian<quint32>(head.constData());
        TMP3FrameInfo frame;
        if (IsFrameSync(header) && DecodeFrameHeader(frame, 0, header) &&
            start + frame.FrameLength + 3 >= end)
            Refuse(path, QCoreApplication::translate("VoiceFile",
                                                     "holds no sound: it is a single MP3 frame."));
    }
    RefuseNotSound(path);
}

// A converted WAV has at most two channels of 16 bits; refused before
// anything is written when that does not fit the 4 GB a WAV file can hold.
void CheckConvertedSize(const TWaveLayout &layout)
{
    const qint64 bytes = layout.FrameCount() * ConvertedFormat(layout.Format).BlockAlign();
    if (bytes > qint64(std::numeric_limits<quint32>::max()) - 58)
        throw EWaveFile(QCoreApplication::translate(
                            "VoiceFile", "the converted sound would exceed the 4 GB a WAV file "
                                         "can hold"),
                        TWaveFault::Unsupported);
}

} // namespace

QString VoiceFileTitle(const QString &path)
{
    try {
        if (QFileInfo(path).absoluteFilePath().startsWith(GetTempDir()))
            return QCoreApplication::translate("VoiceFile", "The recording");
    } catch (const EVwaError &) {
        // Without a private temporary folder no recording lies there.
    }
    return QCoreApplication::translate("VoiceFile", "The voice file %1").arg(Quoted(path));
}

TVoiceInfo CheckVoiceDevice(QIODevice &device, const QString &path)
{
    const qint64 size = device.size();
    if (size == 0)
        Refuse(path, QCoreApplication::translate("VoiceFile", "holds no sound: it is empty."));
    if (ReadAt(device, 0, 4) == "RIFF")
        return CheckWave(device, path, size);
    return CheckMP3(device, path, size);
}

TVoiceInfo CheckVoiceFile(const QString &path)
{
    // A folder cannot be read, and a named pipe or a device would be read
    // for ever or not at all: say what it is instead of opening it. What is
    // not there, or cannot be reached, the opening reports.
    if (QFileInfo::exists(path)) {
        const QString problem = NotAFileProblem(path);
        if (!problem.isEmpty())
            Refuse(path, problem + QLatin1Char('.'));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Refuse(path, QCoreApplication::translate("VoiceFile", "cannot be opened: %1.")
                         .arg(file.errorString()));
    return CheckVoiceDevice(file, path);
}

bool NeedsConversion(const TWaveLayout &layout)
{
    return layout.Format.Encoding == TWaveFormat::Float || layout.Format.Channels > 2;
}

TWaveFormat ConvertedFormat(const TWaveFormat &format)
{
    TWaveFormat to;
    to.Encoding = TWaveFormat::Pcm;
    to.BitsPerSample = 16;
    to.Channels = format.Channels == 1 ? 1 : 2;
    to.SamplesPerSec = format.SamplesPerSec;
    return to;
}

void ConvertFrames(const TWaveLayout &layout, const char *in, qint64 count, char *out)
{
    const TWaveMixer mixer(layout);
    std::vector<double> mixed(size_t(count * mixer.OutChannels()));
    mixer.Mix(in, count, mixed.data());
    for (const double value : mixed) {
        qToLittleEndian<qint16>(ToSample16(value), out);
        out += 2;
    }
}

QByteArray ConvertWaveBytes(const QByteArray &bytes)
{
    auto in = std::make_unique<QBuffer>();
    in->setData(bytes);
    in->open(QIODevice::ReadOnly);
    const TWaveLayout layout = ReadWaveLayout(*in);
    CheckConvertedSize(layout);
    const auto reader = OpenWaveSamples(std::move(in), layout);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    WriteEncoderWave(*reader, out);
    return out.data();
}

TEncoderSource::TEncoderSource(QString path, const TVoiceLevel &given)
    : FPath(std::move(path)), FGiven(given)
{
}

TEncoderSource::TEncoderSource(std::unique_ptr<QTemporaryFile> converted, const TVoiceLevel &given)
    : FPath(converted->fileName()), FConverted(std::move(converted)), FGiven(given)
{
}

namespace
{

// Why a voice could not be converted for the encoder, as PrepareVoiceForEncoder
// says it; `out` is the temporary file it was written into, if any.
[[noreturn]] void RefuseConversion(const QString &path, const EWaveFile &e, const QFileDevice *out,
                                   const QString &folder)
{
    if (e.Fault() == TWaveFault::CutOff)
        RefuseCutOff(path, QFileInfo(path).size()); // it changed since the check
    // A write into the temporary folder that failed names the folder, and a
    // full one says so (a short write carries no reason).
    if (out) {
        const bool full = FileSystemIsFull(folder);
        if (full || out->error() == QFileDevice::WriteError ||
            out->error() == QFileDevice::OpenError)
            Refuse(path, QCoreApplication::translate(
                             "VoiceFile", "could not be converted for the encoder: the copy in the "
                                          "temporary folder \"%1\" could not be written: %2.")
                             .arg(folder, full ? QString::fromLocal8Bit(std::strerror(ENOSPC))
                                               : e.Message()));
    }
    Refuse(path,
           QCoreApplication::translate("VoiceFile", "could not be converted for the encoder: %1.")
               .arg(e.Message()));
}

} // namespace

namespace
{

// Takes what is written and keeps nothing.
class TNullDevice : public QIODevice
{
  protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 size) override { return size; }
};

} // namespace

// The thread that writes a voice into the FIFO the encoder reads. It waits
// for the encoder to open the FIFO (or to be told to give up), writes the
// WAV with its sizes known in advance, and closes it: the encoder then sees
// the end. An encoder that stops reading (it failed, or was stopped) ends
// the writing with a broken pipe.
class TEncoderSource::TStream
{
  public:
    TStream(const QString &voice, const QString &fifo, std::unique_ptr<TPcmReader> samples,
            qint64 frames)
        : Voice(voice), Fifo(fifo), Samples(std::move(samples)), Frames(frames)
    {
        Thread = std::thread([this] { Run(); });
    }

    ~TStream()
    {
        GiveUp = true;
        if (Thread.joinable())
            Thread.join();
        ::unlink(QFile::encodeName(Fifo).constData());
        TellStreamedPlayingTimeMs(Fifo, -1);
    }

    TVoiceLevel Finish()
    {
        Finishing = true;
        if (Thread.joinable())
            Thread.join();
        if (Failure)
            std::rethrow_exception(Failure);
        return Level;
    }

  private:
    void Run()
    {
        // A write into a pipe whose reader is gone fails with EPIPE here
        // instead of ending the program.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        try {
            const QByteArray name = QFile::encodeName(Fifo);
            int fd = -1;
            // Opening the writing end without waiting fails until the
            // encoder has opened the other.
            while (fd < 0) {
                fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0)
                    break;
                if (errno != ENXIO && errno != EINTR)
                    throw EWaveFile(QString::fromLocal8Bit(std::strerror(errno)));
                if (GiveUp)
                    return;
                // An encoder that ended without opening the FIFO (one that
                // writes what it writes without reading): the voice is
                // measured as it would have been given.
                if (Finishing) {
                    TNullDevice nowhere;
                    nowhere.open(QIODevice::WriteOnly);
                    Level = WriteEncoderWave(*Samples, nowhere, Frames);
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            // Fewer and larger writes; the system's limit may be lower.
            ::fcntl(fd, F_SETPIPE_SZ, 1 << 20);
            QFile out;
            if (!out.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                          QFileDevice::AutoCloseHandle)) {
                ::close(fd);
                throw EWaveFile(out.errorString());
            }
            Level = WriteEncoderWave(*Samples, out, Frames);
        } catch (const EWaveFile &e) {
            try {
                RefuseConversion(Voice, e, nullptr, {});
            } catch (...) {
                Failure = std::current_exception();
            }
        } catch (const EMpegAudio &e) {
            try {
                Refuse(Voice, QCoreApplication::translate("VoiceFile", "could not be decoded: %1.")
                                  .arg(e.Message()));
            } catch (...) {
                Failure = std::current_exception();
            }
        } catch (...) {
            Failure = std::current_exception();
        }
    }

    QString Voice, Fifo;
    std::unique_ptr<TPcmReader> Samples;
    qint64 Frames;
    std::thread Thread;
    std::atomic<bool> GiveUp{false};
    std::atomic<bool> Finishing{false};
    TVoiceLevel Level;
    std::exception_ptr Failure;
};

TEncoderSource::TEncoderSource(const QString &voice, std::unique_ptr<TPcmReader> samples,
                               qint64 frames)
{
    // In this run's own folder, which goes with the run however it ends.
    static std::atomic<int> made{0};
    FPath = RunTempDir() + QStringLiteral("voice-%1-%2.wav").arg(::getpid()).arg(++made);
    if (::mkfifo(QFile::encodeName(FPath).constData(), 0600) != 0)
        Refuse(voice,
               QCoreApplication::translate("VoiceFile",
                                           "could not be converted for the encoder: the temporary "
                                           "folder \"%1\" could not be written: %2.")
                   .arg(QFileInfo(FPath).path(), QString::fromLocal8Bit(std::strerror(errno))));
    const quint32 rate = samples->Format().SampleRate;
    TellStreamedPlayingTimeMs(FPath, rate ? frames * 1000 / rate : 0);
    FStream = std::make_unique<TStream>(voice, FPath, std::move(samples), frames);
}

void TEncoderSource::Finish()
{
    if (FStream)
        FGiven = FStream->Finish();
}

TEncoderSource::TEncoderSource(TEncoderSource &&) noexcept = default;
TEncoderSource &TEncoderSource::operator=(TEncoderSource &&) noexcept = default;
TEncoderSource::~TEncoderSource() = default;

std::unique_ptr<TPcmReader> OpenVoiceSamples(const QString &path, const TVoiceInfo &info)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        Refuse(path, QCoreApplication::translate("VoiceFile", "cannot be opened: %1.")
                         .arg(file->errorString()));
    try {
        if (info.Kind == TVoiceKind::Wave)
            return OpenWaveSamples(std::move(file), info.Wave);
        return OpenMpegSamples(std::move(file), info.FirstFrame);
    } catch (const EMpegAudio &e) {
        Refuse(
            path,
            QCoreApplication::translate("VoiceFile", "could not be decoded: %1.").arg(e.Message()));
    }
}

std::unique_ptr<TPcmReader> OpenVoiceForEncoder(const QString &path, const TVoiceInfo &info,
                                                bool *turnedOver)
{
    std::unique_ptr<TPcmReader> voice = OpenVoiceSamples(path, info);
    const bool cancel = ChannelsCancel(*voice);
    if (turnedOver)
        *turnedOver = cancel;
    return cancel ? SecondChannelTurnedOver(std::move(voice)) : std::move(voice);
}

TEncoderSource PrepareVoiceForEncoder(const QString &path, const TVoiceProcessing &processing,
                                      TEncoderFeed feed)
{
    const TVoiceInfo info = CheckVoiceFile(path);
    bool asItIs =
        info.Kind == TVoiceKind::Wave && !NeedsConversion(info.Wave) && processing.empty();
    std::unique_ptr<QTemporaryFile> out;
    try {
        bool turnedOver = false;
        std::unique_ptr<TPcmReader> voice = OpenVoiceForEncoder(path, info, &turnedOver);
        // Channels that would cancel in the encoder's mix are given to it
        // turned over: its own file would come out silent.
        asItIs = asItIs && !turnedOver;
        if (info.Kind == TVoiceKind::Wave && !asItIs)
            CheckConvertedSize(info.Wave);
        if (asItIs) {
            // The encoder reads the file itself; its level is measured for
            // the check of what the encoder makes of it.
            return TEncoderSource(path, MeasureLevel(*voice));
        }
        for (const auto &step : processing)
            voice = step->Apply(std::move(voice));

        if (const qint64 frames = voice->KnownFrames();
            feed == TEncoderFeed::Stream && frames >= 0) {
            if (frames == 0)
                RefuseNoSound(path);
            return TEncoderSource(path, std::move(voice), frames);
        }
        // In this run's own folder, which goes with the run however it ends.
        out = std::make_unique<QTemporaryFile>(RunTempDir() + QStringLiteral("voice-XXXXXX.wav"));
        if (!out->open())
            throw EWaveFile(out->errorString());
        const TVoiceLevel given = WriteEncoderWave(*voice, *out);
        if (!out->flush())
            throw EWaveFile(out->errorString());
        out->close();
        if (given.Frames == 0)
            RefuseNoSound(path);
        return TEncoderSource(std::move(out), given);
    } catch (const EWaveFile &e) {
        RefuseConversion(path, e, out.get(),
                         out ? QFileInfo(out->fileTemplate()).path() : QString());
    } catch (const EMpegAudio &e) {
        Refuse(
            path,
            QCoreApplication::translate("VoiceFile", "could not be decoded: %1.").arg(e.Message()));
    }
}

namespace
{

// The level of what the encoder wrote into `encoded`, decoded.
TVoiceLevel EncodedLevel(const QString &encoded, const QString &voice)
{
    try {
        auto file = std::make_unique<QFile>(encoded);
        if (!file->open(QIODevice::ReadOnly))
            throw EMpegAudio(file->errorString());
        return MeasureLevel(*OpenMpegSamples(std::move(file)));
    } catch (const EMpegAudio &e) {
        throw EVoiceFile(
            QCoreApplication::translate("VoiceFile",
                                        "%1 was encoded to MP3, but what the encoder wrote cannot "
                                        "be decoded: %2.")
                .arg(VoiceFileTitle(voice), e.Message()));
    }
}

} // namespace

void CheckEncodedVoice(const TEncoderSource &source, const QString &encoded, const QString &voice,
                       const TVoiceLevel *measured)
{
    const TVoiceLevel &given = source.Given();
    const TVoiceLevel made = measured ? *measured : EncodedLevel(encoded, voice);
    const double shortfall = given.Seconds() - made.Seconds();
    if (shortfall > std::max(kShortfallFraction * given.Seconds(), kShortfallSeconds))
        throw EVoiceFile(QCoreApplication::translate(
                             "VoiceFile", "%1 was encoded to MP3, but what the encoder wrote lasts "
                                          "%2 s, much less than the voice's %3 s.")
                             .arg(VoiceFileTitle(voice))
                             .arg(QLocale().toString(made.Seconds(), 'f', 2),
                                  QLocale().toString(given.Seconds(), 'f', 2)));
    // A voice of any length that held sound and comes out as digital
    // silence lost it; one long enough to be measured lost it when it comes
    // out far quieter.
    const bool audible = given.Peak > 0 && given.RmsDb() > kAudibleDb;
    const bool silent = !(made.Peak > 0);
    const bool quieter =
        given.Seconds() >= kLevelCheckSeconds && !(made.RmsDb() >= given.RmsDb() - kQuieterDb);
    if (audible && (silent || quieter))
        throw EVoiceFile(
            QCoreApplication::translate("VoiceFile",
                                        "%1 was encoded to MP3, but what the encoder wrote is %2, "
                                        "far quieter than the voice (%3 dB of full scale): its "
                                        "sound was lost.")
                .arg(VoiceFileTitle(voice),
                     std::isfinite(made.RmsDb())
                         ? QCoreApplication::translate("VoiceFile", "at %1 dB of full scale")
                               .arg(QLocale().toString(made.RmsDb(), 'f', 1))
                         : QStringLiteral("silent"))
                .arg(QLocale().toString(given.RmsDb(), 'f', 1)));
}
