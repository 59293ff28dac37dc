// A sound card for machines without one, loaded by ALSA as an external PCM type: it takes 16-bit
// stereo frames at 44100 Hz and plays them to nowhere in real time, as a card does. A writer that
// falls behind meets an underrun; one that waits is woken each period, through a timer descriptor.
#include <alsa/asoundlib.h>
#include <alsa/pcm_external.h>
#include <poll.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>

namespace {

constexpr unsigned kRate = 44100;
constexpr std::int64_t kNanosecondsPerSecond = 1000000000;

// One per opened device. ALSA hands the callbacks a pointer to io, and its private_data leads back
// to the whole card, which CloseCard frees.
struct RealtimeCard {
  snd_pcm_ioplug_t io{};
  timespec started{};
  snd_pcm_uframes_t written = 0;  // frames taken since the card was prepared
};

RealtimeCard& Card(snd_pcm_ioplug_t* io) { return *static_cast<RealtimeCard*>(io->private_data); }

// Frames played since the card started; none while it is not playing.
snd_pcm_uframes_t Played(const RealtimeCard& card) {
  // In other states the start time does not belong to a current run, so elapsed time would mean
  // nothing.
  if (card.io.state != SND_PCM_STATE_RUNNING && card.io.state != SND_PCM_STATE_DRAINING) return 0;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // The nanosecond part may be negative and the sum still holds: from 10.9 s to 12.1 s is 2 s less
  // 0.8 s.
  const std::int64_t ns =
      (now.tv_sec - card.started.tv_sec) * kNanosecondsPerSecond + (now.tv_nsec - card.started.tv_nsec);
  // Multiplies before dividing to keep fractions of a second: 500000000 ns gives 22050 frames.
  return static_cast<snd_pcm_uframes_t>(ns * kRate / kNanosecondsPerSecond);
}

// An interval of 0 disarms the timer; otherwise the first expiry comes one full interval from now.
void SetTimer(snd_pcm_ioplug_t* io, std::int64_t intervalNs) {
  itimerspec timer{};
  timer.it_interval = {static_cast<time_t>(intervalNs / kNanosecondsPerSecond),
                       static_cast<long>(intervalNs % kNanosecondsPerSecond)};
  timer.it_value = timer.it_interval;
  timerfd_settime(io->poll_fd, 0, &timer, nullptr);
}

int Start(snd_pcm_ioplug_t* io) {
  clock_gettime(CLOCK_MONOTONIC, &Card(io).started);
  // One expiry per period: 1024 frames take about 23.2 ms.
  SetTimer(io, static_cast<std::int64_t>(io->period_size) * kNanosecondsPerSecond / kRate);
  return 0;
}

int StopCard(snd_pcm_ioplug_t* io) {
  SetTimer(io, 0);
  return 0;
}

int Prepare(snd_pcm_ioplug_t* io) {
  // Played restarts from zero at the next Start, so the count it is compared with has to restart
  // too.
  Card(io).written = 0;
  return 0;
}

snd_pcm_sframes_t Pointer(snd_pcm_ioplug_t* io) {
  const RealtimeCard& card = Card(io);
  const snd_pcm_uframes_t played = Played(card);
  // More frames played than written means the writer fell behind, and -EPIPE reports the underrun.
  // Equal counts still pass.
  if (played > card.written) return -EPIPE;
  // ALSA expects a position inside the buffer: 5000 frames played with a buffer of 4096 gives 904.
  return static_cast<snd_pcm_sframes_t>(played % io->buffer_size);
}

// The samples are never read; counting the frames is enough for Pointer and PollEvents to follow
// the writer.
snd_pcm_sframes_t Transfer(snd_pcm_ioplug_t* io, const snd_pcm_channel_area_t*, snd_pcm_uframes_t,
                           snd_pcm_uframes_t size) {
  Card(io).written += size;
  return static_cast<snd_pcm_sframes_t>(size);
}

// Writable once a period has room.
int PollEvents(snd_pcm_ioplug_t* io, pollfd* descriptors, unsigned int, unsigned short* events) {
  std::uint64_t expirations = 0;
  if ((descriptors[0].revents & POLLIN) != 0) {
    // Reading clears the timer's expiry count; otherwise the descriptor would stay readable and a
    // waiting writer would be woken again at once.
    [[maybe_unused]] const ssize_t got = read(io->poll_fd, &expirations, sizeof expirations);
  }
  const RealtimeCard& card = Card(io);
  const snd_pcm_uframes_t played = Played(card);
  // The counts are unsigned, so an underrun is taken as 0 queued instead of wrapping round. With a
  // buffer of 4096 and a period of 1024, 3072 queued frames still allow a write and 3073 do not.
  const snd_pcm_uframes_t queued = played >= card.written ? 0 : card.written - played;
  *events = io->buffer_size - queued >= io->period_size ? POLLOUT : 0;
  return 0;
}

int CloseCard(snd_pcm_ioplug_t* io) {
  // The descriptor is closed first because io lies inside the card and is gone after the delete.
  close(io->poll_fd);
  delete &Card(io);
  return 0;
}

// Every card points at this one table, so it has to outlive them all.
const snd_pcm_ioplug_callback_t kCallbacks = [] {
  snd_pcm_ioplug_callback_t callbacks{};
  callbacks.start = Start;
  callbacks.stop = StopCard;
  callbacks.pointer = Pointer;
  callbacks.transfer = Transfer;
  callbacks.close = CloseCard;
  callbacks.prepare = Prepare;
  callbacks.poll_revents = PollEvents;
  return callbacks;
}();

// Stops at the first constraint ALSA refuses and returns its negative code. A stereo 16-bit frame
// is 4 bytes, so the smallest period of 256 bytes is 64 frames.
int SetConstraints(snd_pcm_ioplug_t* io) {
  static const unsigned kAccess[] = {SND_PCM_ACCESS_RW_INTERLEAVED, SND_PCM_ACCESS_MMAP_INTERLEAVED};
  static const unsigned kFormats[] = {SND_PCM_FORMAT_S16_LE};
  int error = 0;
  if ((error = snd_pcm_ioplug_set_param_list(io, SND_PCM_IOPLUG_HW_ACCESS, 2, kAccess)) < 0 ||
      (error = snd_pcm_ioplug_set_param_list(io, SND_PCM_IOPLUG_HW_FORMAT, 1, kFormats)) < 0 ||
      (error = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_CHANNELS, 2, 2)) < 0 ||
      (error = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_RATE, kRate, kRate)) < 0 ||
      (error = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_PERIOD_BYTES, 256, 1 << 20)) < 0) {
    return error;
  }
  return snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_PERIODS, 2, 64);
}

}  // namespace

extern "C" {

SND_PCM_PLUGIN_DEFINE_FUNC(tolvek_test_card) {
  (void)root;
  (void)conf;
  // Capture is turned down before anything is allocated.
  if (stream != SND_PCM_STREAM_PLAYBACK) return -EINVAL;
  auto* card = new RealtimeCard;
  card->io.version = SND_PCM_IOPLUG_VERSION;
  card->io.name = "real-time test card";
  card->io.flags = SND_PCM_IOPLUG_FLAG_MONOTONIC;
  card->io.callback = &kCallbacks;
  card->io.private_data = card;
  card->io.poll_fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  // A timer descriptor becomes readable when it expires, so ALSA polls for POLLIN and PollEvents
  // translates that into POLLOUT.
  card->io.poll_events = POLLIN;
  int error = snd_pcm_ioplug_create(&card->io, name, stream, mode);
  // ALSA has not taken the card over yet, so the descriptor and the memory are released by hand.
  if (error < 0) {
    close(card->io.poll_fd);
    delete card;
    return error;
  }
  if ((error = SetConstraints(&card->io)) < 0) {
    // From here on deleting the plug-in closes the device, which runs CloseCard; freeing the card
    // here as well would free it twice.
    snd_pcm_ioplug_delete(&card->io);
    return error;
  }
  *pcmp = card->io.pcm;
  return 0;
}
// Exports the versioned symbol ALSA checks for when it loads a plug-in library.
SND_PCM_PLUGIN_SYMBOL(tolvek_test_card)

}  // extern "C"
