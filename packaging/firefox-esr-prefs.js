// Installed by webext-remote-varnello-client.
// Firefox reads the system's add-on folder (/usr/share/mozilla/extensions)
// at each start only for the scopes named here; otherwise a profile already
// in use finds an add-on put there only after Firefox's next update. 8 is
// that folder's scope. Add-ons found there run without asking, as
// extensions.autoDisableScopes leaves that scope out.
pref("extensions.startupScanScopes", 8);
