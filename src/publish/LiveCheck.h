#pragma once

// A look at a published player as a visitor's browser gets it: the embed
// script, the HTML5 player, setup.xml and the voice are fetched from the
// package's public address and compared with the package on the disk; the
// types the server gives them, its answer to a ranged request for the
// voice and whether the address is https are looked at. Each fault comes
// with what to do about it, in the owner's words.

#include "publish/PublishSite.h"

#include <QList>
#include <QString>

struct TLiveFinding {
    enum TLevel {
        Fine,    // as it should be
        Warning, // the player plays, less well than it could
        Fault,   // the player does not play for some or all visitors
    } Level = Fine;
    QString Text;
};

struct TLiveReport {
    QString PackageAddress; // the package folder's address, ending in '/'
    QList<TLiveFinding> Findings;
    bool HasFaults() const;
};

// Looks at the package of `packageFolder` published at `packageAddress`
// (its folder's public address). A certificate the site's owner accepted
// for the site's host is taken for that host.
TLiveReport CheckLivePlayer(const QString &packageFolder, const QString &packageAddress,
                            const TPublishSite &site);

// The package folder's public address on the site: the site's web address
// and the package folder's name.
QString PackageAddressOn(const TPublishSite &site, const QString &packageFolder);
