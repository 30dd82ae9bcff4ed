// Short sounds of the resources, played once each.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QMediaPlayer;
class QAudioOutput;

class SoundPlayer {
public:
    SoundPlayer();
    virtual ~SoundPlayer();
    // `resource` is relative to the assets, e.g. "sounds/02.mp3".
    virtual void play(const QString& resource);

private:
    std::unique_ptr<QMediaPlayer> m_player;
    std::unique_ptr<QAudioOutput> m_output;
};

class RecordingSoundPlayer : public SoundPlayer {
public:
    void play(const QString& resource) override { played.append(resource); }
    QStringList played;
};
