#!/usr/bin/env bash
# The publish tests' own servers on 127.0.0.1, each on a free port, their
# files under the folder given (in the build folder):
#
#   servers.sh start DIR        starts them all and writes DIR/servers.env
#   servers.sh stop DIR         stops them and removes what start made
#   servers.sh start-sshd DIR NAME / start-vsftpd DIR NAME
#                               a second server of that kind (for a test that
#                               kills it), its port in DIR/NAME.port
#   servers.sh stop-one DIR NAME
#
# What runs: OpenSSH's sshd (SFTP; password or key), vsftpd (FTP and, on the
# same port, explicit FTPS with a self-signed certificate), Apache with
# mod_dav over https (WebDAV; the same folder also served over https), and
# nginx on three ports for the public web side: with the right types, with
# every file sent as text/plain, and without ranged requests. All serve
# DIR/www. The servers log in a user of their own (made here, removed at
# stop) whose password is random for each start, kept in DIR/password
# (mode 0600) for the tests alone. DIR/full is a 256 KB tmpfs (a full disk),
# DIR/www/readonly a folder that user cannot write.
#
# Run as root (CI is). Waits for each server to accept connections.
set -euo pipefail

command=${1:?usage: servers.sh start|stop|start-sshd|start-vsftpd|stop-one DIR [NAME]}
dir=$(realpath -m "${2:?servers.sh: no folder given}")

# One user per folder, so that builds side by side do not meet.
user="vwapub$(printf '%s' "$dir" | md5sum | cut -c1-8)"

free_ports() {
  python3 - "$1" <<'PY'
import socket, sys
socks = []
for _ in range(int(sys.argv[1])):
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    socks.append(s)
print(" ".join(str(s.getsockname()[1]) for s in socks))
PY
}

wait_for_port() { # NAME PORT PIDFILE
  local name=$1 port=$2 i
  for i in $(seq 1 300); do
    if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
      return 0
    fi
    sleep 0.1
  done
  echo "servers.sh: $name did not start on port $port" >&2
  for log in "$dir"/*.log "$dir"/apache/error.log "$dir"/nginx/error.log; do
    [ -f "$log" ] && { echo "== $log" >&2; tail -20 "$log" >&2; }
  done
  return 1
}

# Starts a command in a process group of its own, its group's id in PIDFILE.
start_group() { # PIDFILE LOG COMMAND...
  local pidfile=$1 log=$2
  shift 2
  setsid "$@" >>"$log" 2>&1 </dev/null &
  echo $! >"$pidfile"
}

# The process and all it started (servers serve each connection from a
# process of its own, in a session of its own).
descendants() { # PID
  local child
  for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do
    echo "$child"
    descendants "$child"
  done
}

stop_group() { # PIDFILE
  local pidfile=$1 pid i tree
  [ -f "$pidfile" ] || return 0
  pid=$(cat "$pidfile")
  tree="$pid $(descendants "$pid")"
  kill -KILL $tree 2>/dev/null || true
  kill -KILL -- "-$pid" 2>/dev/null || true
  # Until each is gone (or only waits for its parent to collect it).
  for i in $(seq 1 50); do
    ps -o stat= -p "${tree// /,}" 2>/dev/null | grep -qv '^Z' || break
    sleep 0.1
  done
  rm -f "$pidfile"
}

sshd_config() { # NAME PORT
  cat >"$dir/$1.conf" <<CONF
Port $2
ListenAddress 127.0.0.1
HostKey $dir/ssh/host_ed25519
PidFile $dir/$1.sshd-pid
AuthorizedKeysFile $dir/ssh/authorized_keys
StrictModes no
PasswordAuthentication yes
KbdInteractiveAuthentication no
PubkeyAuthentication yes
UsePAM no
PermitRootLogin no
AllowUsers $user
Subsystem sftp internal-sftp
ForceCommand internal-sftp
MaxStartups 50
LogLevel ERROR
CONF
}

vsftpd_config() { # NAME PORT
  mkdir -p "$dir/vsftpd-empty"
  chmod 755 "$dir/vsftpd-empty"
  cat >"$dir/$1.conf" <<CONF
listen=YES
listen_address=127.0.0.1
listen_port=$2
background=NO
anonymous_enable=NO
local_enable=YES
write_enable=YES
local_umask=022
pam_service_name=vsftpd
userlist_enable=NO
secure_chroot_dir=$dir/vsftpd-empty
chroot_local_user=NO
pasv_enable=YES
pasv_address=127.0.0.1
ssl_enable=YES
allow_anon_ssl=NO
force_local_data_ssl=NO
force_local_logins_ssl=NO
ssl_tlsv1=YES
ssl_sslv2=NO
ssl_sslv3=NO
require_ssl_reuse=NO
ssl_ciphers=HIGH
rsa_cert_file=$dir/tls/server.crt
rsa_private_key_file=$dir/tls/server.key
xferlog_enable=NO
seccomp_sandbox=NO
isolate=NO
isolate_network=NO
max_per_ip=50
CONF
}

start_one() { # KIND NAME
  local kind=$1 name=$2 port
  port=$(free_ports 1)
  case $kind in
    sshd)
      mkdir -p /run/sshd
      sshd_config "$name" "$port"
      start_group "$dir/$name.pid" "$dir/$name.log" /usr/sbin/sshd -D -e -f "$dir/$name.conf"
      ;;
    vsftpd)
      vsftpd_config "$name" "$port"
      start_group "$dir/$name.pid" "$dir/$name.log" /usr/sbin/vsftpd "$dir/$name.conf"
      ;;
  esac
  wait_for_port "$name" "$port"
  echo "$port" >"$dir/$name.port"
}

start() {
  # Nothing of an earlier start stays (its files belong to an earlier user).
  stop_all 2>/dev/null || true
  rm -rf "$dir"
  mkdir -p "$dir"/{ssh,tls,apache,nginx/tmp,www,full}
  chmod 755 "$dir"
  # The servers' user, with a new random password.
  if ! id "$user" >/dev/null 2>&1; then
    useradd --no-create-home --home-dir "$dir/www" --shell /bin/sh "$user"
  fi
  password=$(openssl rand -hex 16)
  (umask 077 && printf '%s' "$password" >"$dir/password")
  printf '%s:%s\n' "$user" "$password" | chpasswd
  # Keys and the certificate.
  ssh-keygen -q -t ed25519 -N '' -C publish-test-host -f "$dir/ssh/host_ed25519" <<<y >/dev/null
  ssh-keygen -q -t ed25519 -N '' -C publish-test-other -f "$dir/ssh/other_ed25519" <<<y >/dev/null
  ssh-keygen -q -t ed25519 -N '' -C publish-test-client -f "$dir/ssh/client_ed25519" <<<y >/dev/null
  cp "$dir/ssh/client_ed25519.pub" "$dir/ssh/authorized_keys"
  openssl req -x509 -newkey rsa:2048 -nodes -days 30 -subj "/CN=127.0.0.1" \
    -addext "subjectAltName=IP:127.0.0.1" \
    -keyout "$dir/tls/server.key" -out "$dir/tls/server.crt" >/dev/null 2>&1
  chmod 600 "$dir/tls/server.key"
  # The folders: one the user may write, one it may not, a full disk.
  mkdir -p "$dir/www/site" "$dir/www/readonly"
  chown "$user:" "$dir/www" "$dir/www/site"
  chown root: "$dir/www/readonly"
  chmod 755 "$dir/www/readonly"
  mountpoint -q "$dir/full" || mount -t tmpfs -o size=256k,mode=755 tmpfs "$dir/full"
  chown "$user:" "$dir/full"

  start_one sshd sshd
  start_one vsftpd vsftpd

  # WebDAV over https, the same folder also served to visitors over https.
  read -r dav_port http_port text_port norange_port <<<"$(free_ports 4)"
  printf '%s\n' "$password" | htpasswd -i -c "$dir/apache/htpasswd" "$user" 2>/dev/null
  chmod 644 "$dir/apache/htpasswd"
  local modules=/usr/lib/apache2/modules
  cat >"$dir/apache/httpd.conf" <<CONF
ServerRoot $dir/apache
ServerName 127.0.0.1
PidFile $dir/apache/httpd.pid
Listen 127.0.0.1:$dav_port
LoadModule mpm_event_module $modules/mod_mpm_event.so
LoadModule authz_core_module $modules/mod_authz_core.so
LoadModule authz_user_module $modules/mod_authz_user.so
LoadModule authn_core_module $modules/mod_authn_core.so
LoadModule authn_file_module $modules/mod_authn_file.so
LoadModule auth_basic_module $modules/mod_auth_basic.so
LoadModule dav_module $modules/mod_dav.so
LoadModule dav_fs_module $modules/mod_dav_fs.so
LoadModule ssl_module $modules/mod_ssl.so
LoadModule mime_module $modules/mod_mime.so
LoadModule alias_module $modules/mod_alias.so
User $user
Group $user
ErrorLog $dir/apache/error.log
LogLevel warn
Mutex file:$dir/apache default
TypesConfig /etc/mime.types
DavLockDB $dir/apache/davlock
SSLEngine on
SSLCertificateFile $dir/tls/server.crt
SSLCertificateKeyFile $dir/tls/server.key
SSLSessionCache none
DocumentRoot $dir/www
<Directory $dir/www>
  Require all granted
</Directory>
Alias /dav $dir/www
<Location /dav>
  Dav On
  AuthType Basic
  AuthName "publish tests"
  AuthUserFile $dir/apache/htpasswd
  Require valid-user
</Location>
CONF
  chown "$user:" "$dir/apache"
  start_group "$dir/apache.pid" "$dir/apache.log" /usr/sbin/apache2 -f "$dir/apache/httpd.conf" -DFOREGROUND
  wait_for_port apache "$dav_port"

  # The public web side: right types, every file as text/plain, no ranges.
  cat >"$dir/nginx/nginx.conf" <<CONF
daemon off;
pid $dir/nginx/nginx.pid;
error_log $dir/nginx/error.log;
worker_processes 1;
events { worker_connections 64; }
http {
  access_log off;
  client_body_temp_path $dir/nginx/tmp/body;
  proxy_temp_path $dir/nginx/tmp/proxy;
  fastcgi_temp_path $dir/nginx/tmp/fastcgi;
  uwsgi_temp_path $dir/nginx/tmp/uwsgi;
  scgi_temp_path $dir/nginx/tmp/scgi;
  server { listen 127.0.0.1:$http_port; root $dir/www; include /etc/nginx/mime.types; }
  server { listen 127.0.0.1:$text_port; root $dir/www; types { } default_type text/plain; }
  server { listen 127.0.0.1:$norange_port; root $dir/www; include /etc/nginx/mime.types; max_ranges 0; }
}
CONF
  start_group "$dir/nginx.pid" "$dir/nginx.log" /usr/sbin/nginx -p "$dir/nginx" -c "$dir/nginx/nginx.conf"
  wait_for_port nginx "$http_port"

  cat >"$dir/servers.env" <<ENV
USER=$user
PASSWORD_FILE=$dir/password
WWW=$dir/www
FULL=$dir/full
SSH_PORT=$(cat "$dir/sshd.port")
FTP_PORT=$(cat "$dir/vsftpd.port")
DAV_PORT=$dav_port
HTTP_PORT=$http_port
TEXT_PORT=$text_port
NORANGE_PORT=$norange_port
HOST_KEY=$dir/ssh/host_ed25519.pub
OTHER_KEY=$dir/ssh/other_ed25519.pub
CLIENT_KEY=$dir/ssh/client_ed25519
CERTIFICATE=$dir/tls/server.crt
ENV
  echo "servers.sh: sshd $(cat "$dir/sshd.port"), vsftpd $(cat "$dir/vsftpd.port"), apache $dav_port, nginx $http_port $text_port $norange_port"
}

stop_all() {
  local pidfile
  for pidfile in "$dir"/*.pid; do
    [ -e "$pidfile" ] && stop_group "$pidfile"
  done
  if mountpoint -q "$dir/full" 2>/dev/null; then
    umount "$dir/full" || umount -l "$dir/full"
  fi
  if id "$user" >/dev/null 2>&1; then
    userdel "$user" 2>/dev/null || true
  fi
  rm -f "$dir/password" "$dir/apache/htpasswd" "$dir/servers.env"
}

case $command in
  start) start ;;
  stop) stop_all ;;
  start-sshd) start_one sshd "${3:?no name}" ;;
  start-vsftpd) start_one vsftpd "${3:?no name}" ;;
  stop-one) stop_group "$dir/${3:?no name}.pid" ;;
  *) echo "servers.sh: unknown command $command" >&2; exit 2 ;;
esac
