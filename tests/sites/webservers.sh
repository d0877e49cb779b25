#!/usr/bin/env bash
# Real web servers from Debian for tests, each in a folder of its own: its
# configuration, logs, pid file and data all lie there, it listens only on
# loopback addresses, on a port picked at run time, and `stop` ends it and
# waits until it has gone. Works as root (CI) and as an ordinary user.
#
#   webservers.sh nginx start DIR CONF    nginx with the server blocks of CONF
#   webservers.sh nginx stop DIR
#   webservers.sh apache start DIR CONF   Apache (prefork, mod_php, rewrite,
#                                         headers) with the directives of CONF
#   webservers.sh apache stop DIR
#   webservers.sh wordpress start DIR     MariaDB, Apache and WordPress,
#                                         installed over HTTP, pretty permalinks
#   webservers.sh wordpress page DIR SLUG TITLE FILE
#                                         a published page whose content is
#                                         FILE's (block markup), made over the
#                                         REST API as the editor does; prints
#                                         its address
#   webservers.sh wordpress stop DIR
#
# In CONF, @PORT@ stands for the port and @DIR@ for DIR. A server may listen
# on 127.0.0.1:@PORT@ and 127.0.0.2:@PORT@ alike: two origins, one port.
# After start, DIR/port holds the port and DIR/access.log gets one line a
# request, tab-separated: time (seconds since the epoch, to the ms),
# status, method, path with query, the address:port asked, the referrer.
# For WordPress: DIR/wordpress is the site's root (wp-content/uploads/ is
# served as files; a link to a folder under /tmp when run as root where
# Apache's www-data cannot reach DIR), DIR/origin its address; the
# administrator is "owner".
#
# A start that finds a server of an earlier run still in DIR (one whose stop
# never came) ends it first. Exit status 0 on success; otherwise a message
# naming what failed, with the end of the server's error log.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

die() {
  echo "webservers: $*" >&2
  exit 1
}

# Ends the process whose pid is in FILE (a server of DIR) and waits for it.
stop_pid_file() {
  local file=$1 pid
  [ -f "$file" ] || return 0
  pid=$(cat "$file" 2>/dev/null || true)
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 1 100); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
  fi
  rm -f "$file"
}

# A port nothing listens on now, in the range the system does not hand out
# for outgoing connections.
random_port() {
  local port
  while :; do
    port=$((20000 + RANDOM % 12000))
    ss -Hltn "sport = :$port" | grep -q . || break
  done
  echo "$port"
}

# Fills CONF's placeholders into OUT.
fill() {
  local conf=$1 out=$2 dir=$3 port=$4
  sed -e "s|@PORT@|$port|g" -e "s|@DIR@|$dir|g" "$conf" >"$out"
}

# Waits until http://127.0.0.1:PORT/ answers anything at all.
wait_answering() {
  local port=$1
  for _ in $(seq 1 100); do
    curl -s -o /dev/null --max-time 2 "http://127.0.0.1:$port/" && return 0
    sleep 0.1
  done
  return 1
}

# Starts a server by running START (which gets the port as $1) until it
# listens: another process may take the picked port first; then a new one
# is picked.
start_on_free_port() {
  local dir=$1 start=$2 log=$3 port
  for _ in $(seq 1 10); do
    port=$(random_port)
    : >"$log"
    if "$start" "$port" && wait_answering "$port"; then
      echo "$port" >"$dir/port"
      return 0
    fi
    grep -qi 'address already in use' "$log" || break
  done
  die "the server in $dir did not start: $(tail -n 5 "$log" 2>/dev/null)"
}

# ---- nginx ---------------------------------------------------------------

nginx_launch() {
  local port=$1
  fill "$conf" "$dir/sites.conf" "$dir" "$port"
  {
    # As root the workers would be nobody, who may not read the folders.
    [ "$(id -u)" -ne 0 ] || echo 'user root root;'
    cat <<EOF
daemon on;
worker_processes 2;
pid $dir/nginx.pid;
error_log $dir/error.log;
events { worker_connections 256; }
http {
  include /etc/nginx/mime.types;
  default_type application/octet-stream;
  types { text/plain txt; }
  log_format tests '\$msec\t\$status\t\$request_method\t\$request_uri\t\$server_addr:\$server_port\t\$http_referer';
  access_log $dir/access.log tests;
  client_body_temp_path $dir/tmp/body;
  proxy_temp_path $dir/tmp/proxy;
  fastcgi_temp_path $dir/tmp/fastcgi;
  uwsgi_temp_path $dir/tmp/uwsgi;
  scgi_temp_path $dir/tmp/scgi;
  sendfile on;
  include $dir/sites.conf;
}
EOF
  } >"$dir/nginx.conf"
  nginx -e "$dir/error.log" -p "$dir" -c "$dir/nginx.conf" 2>>"$dir/error.log"
}

nginx_start() {
  dir=$1 conf=$2
  [ -f "$conf" ] || die "no configuration $conf"
  mkdir -p "$dir/tmp"
  stop_pid_file "$dir/nginx.pid"
  : >"$dir/access.log"
  start_on_free_port "$dir" nginx_launch "$dir/error.log"
}

# ---- Apache --------------------------------------------------------------

apache_launch() {
  local port=$1 php
  php=$(ls /usr/lib/apache2/modules/libphp*.so 2>/dev/null | head -n 1)
  [ -n "$php" ] || die "no PHP module for Apache (libapache2-mod-php)"
  fill "$conf" "$dir/site.conf" "$dir" "$port"
  {
    for module in mpm_prefork authz_core authz_host dir mime rewrite headers setenvif alias env; do
      echo "LoadModule ${module}_module /usr/lib/apache2/modules/mod_$module.so"
    done
    echo "LoadModule php_module $php"
    # As root the children are www-data (Apache serves nothing as root).
    [ "$(id -u)" -ne 0 ] || printf 'User www-data\nGroup www-data\n'
    cat <<EOF
ServerRoot $dir
ServerName 127.0.0.1:$port
Listen 127.0.0.1:$port
PidFile $dir/apache.pid
DefaultRuntimeDir $dir/run
Mutex file:$dir/run default
ErrorLog $dir/error.log
LogLevel warn
LogFormat "%{sec}t.%{msec_frac}t\t%>s\t%m\t%U%q\t%A:%{local}p\t%{Referer}i" tests
CustomLog $dir/access.log tests
TypesConfig /etc/mime.types
AddType text/javascript .js
StartServers 2
MinSpareServers 2
MaxSpareServers 4
MaxRequestWorkers 16
<FilesMatch "\.php$">
  SetHandler application/x-httpd-php
</FilesMatch>
DirectoryIndex index.php index.html
Include $dir/site.conf
EOF
  } >"$dir/apache.conf"
  apache2 -f "$dir/apache.conf" -k start 2>>"$dir/error.log"
}

apache_start() {
  dir=$1 conf=$2
  [ -f "$conf" ] || die "no configuration $conf"
  mkdir -p "$dir/run"
  stop_pid_file "$dir/apache.pid"
  : >"$dir/access.log"
  start_on_free_port "$dir" apache_launch "$dir/error.log"
}

# ---- MariaDB ---------------------------------------------------------------

# Runs SQL as the database's root; prints the answer's rows, no headings.
sql() {
  mariadb --no-defaults --socket="$1/mysql.sock" -uroot -N -e "$2"
}

# The database of DIR, its socket at SOCKET (DIR/mysql.sock links to it).
mariadb_start() {
  local dir=$1 socket=$2 user=()
  [ "$(id -u)" -ne 0 ] || user=(--user=root)
  stop_pid_file "$dir/mariadb.pid"
  rm -rf "$dir/db"
  mariadb-install-db --no-defaults --datadir="$dir/db" --auth-root-authentication-method=normal \
    --skip-test-db "${user[@]}" >"$dir/mariadb-install.log" 2>&1 ||
    die "the database could not be made: $(tail -n 5 "$dir/mariadb-install.log")"
  # Only a socket, no port; setsid keeps it out of the caller's terminal.
  [ "$socket" = "$dir/mysql.sock" ] || ln -sfn "$socket" "$dir/mysql.sock"
  setsid mariadbd --no-defaults --datadir="$dir/db" --socket="$socket" \
    --pid-file="$dir/mariadb.pid" --skip-networking --log-error="$dir/mariadb.err" \
    "${user[@]}" </dev/null >/dev/null 2>&1 &
  for _ in $(seq 1 300); do
    sql "$dir" 'SELECT 1' >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  die "the database server did not start: $(tail -n 5 "$dir/mariadb.err" 2>/dev/null)"
}

# ---- WordPress ---------------------------------------------------------------

admin_user=owner
cookies() { echo "$1/admin.cookies"; }

# curl as the logged-in administrator.
as_admin() {
  local dir=$1
  shift
  curl -fsS -b "$(cookies "$dir")" -c "$(cookies "$dir")" "$@"
}

wordpress_start() {
  dir=$1
  [ -d /usr/share/wordpress/wp-includes ] || die "WordPress is not installed (Debian's wordpress)"
  mkdir -p "$dir"
  chmod 755 "$dir"
  wordpress_stop "$dir"
  # As root, Apache's children are www-data, who must reach the site's files
  # and the database's socket. Where a folder above DIR keeps others out (a
  # private temporary folder), both lie in a folder of their own under /tmp
  # instead, DIR/wordpress and DIR/mysql.sock links to them; stop removes it.
  local served=$dir
  if [ "$(id -u)" -eq 0 ] && ! runuser -u www-data -- test -x "$dir"; then
    served=$(mktemp -d /tmp/vwa-wordpress.XXXXXX)
    chmod 755 "$served"
  fi
  echo "$served" >"$dir/served"
  mariadb_start "$dir" "$served/mysql.sock"
  sql "$dir" "CREATE DATABASE wordpress;
    CREATE USER 'wordpress'@'localhost' IDENTIFIED BY 'wordpress';
    GRANT ALL ON wordpress.* TO 'wordpress'@'localhost';"

  # A site of its own: Debian's files copied (its wp-config.php looks for
  # configurations in /etc/wordpress, shared by everyone on the machine),
  # with a configuration, a wp-content and the rewrite rules of their own.
  local site="$served/wordpress"
  rm -rf "$dir/wordpress"
  cp -a /usr/share/wordpress "$site"
  [ "$site" = "$dir/wordpress" ] || ln -sfn "$site" "$dir/wordpress"
  rm -f "$site/wp-config.php" "$site/.htaccess"
  mkdir -p "$site/wp-content/uploads"
  local keys="" name
  for name in AUTH_KEY SECURE_AUTH_KEY LOGGED_IN_KEY NONCE_KEY AUTH_SALT SECURE_AUTH_SALT LOGGED_IN_SALT NONCE_SALT; do
    keys+="define('$name', '$(head -c 32 /dev/urandom | base64 | tr -d '/+=')');"$'\n'
  done
  cat >"$site/wp-config.php" <<EOF
<?php
define('DB_NAME', 'wordpress');
define('DB_USER', 'wordpress');
define('DB_PASSWORD', 'wordpress');
define('DB_HOST', 'localhost:$served/mysql.sock');
define('DB_CHARSET', 'utf8mb4');
define('DB_COLLATE', '');
$keys
\$table_prefix = 'wp_';
// No internet here: nothing is fetched from outside, nothing updated.
define('WP_HTTP_BLOCK_EXTERNAL', true);
define('AUTOMATIC_UPDATER_DISABLED', true);
define('WP_AUTO_UPDATE_CORE', false);
define('DISABLE_WP_CRON', true);
if (!defined('ABSPATH')) define('ABSPATH', __DIR__ . '/');
require_once ABSPATH . 'wp-settings.php';
EOF
  cat >"$site/.htaccess" <<'EOF'
# BEGIN WordPress
<IfModule mod_rewrite.c>
RewriteEngine On
RewriteBase /
RewriteRule ^index\.php$ - [L]
RewriteCond %{REQUEST_FILENAME} !-f
RewriteCond %{REQUEST_FILENAME} !-d
RewriteRule . /index.php [L]
</IfModule>
# END WordPress
EOF
  chmod -R a+rX "$site"
  sed "s|@SITE@|$site|g" "$here/wordpress.conf" >"$dir/wordpress-site.conf"
  apache_start "$dir" "$dir/wordpress-site.conf"
  local port origin
  port=$(cat "$dir/port")
  origin="http://127.0.0.1:$port"
  echo "$origin" >"$dir/origin"

  # Installed as an owner does it, through the installer's form.
  local password
  password=$(head -c 18 /dev/urandom | base64 | tr -d '/+=')
  echo "$password" >"$dir/admin-password"
  curl -fsS "$origin/wp-admin/install.php?step=2" \
    --data-urlencode "weblog_title=Corner Shop" --data-urlencode "user_name=$admin_user" \
    --data-urlencode "admin_password=$password" --data-urlencode "admin_password2=$password" \
    --data-urlencode "pw_weak=1" --data-urlencode "admin_email=owner@shop.example" \
    --data-urlencode "blog_public=0" >"$dir/install.html" ||
    die "WordPress's installer failed: $(tail -n 5 "$dir/error.log")"
  grep -q 'wp-login.php' "$dir/install.html" || die "WordPress was not installed (see $dir/install.html)"

  # Logged in, and pretty permalinks chosen on the Permalinks screen.
  rm -f "$(cookies "$dir")"
  as_admin "$dir" -o /dev/null -b "wordpress_test_cookie=WP%20Cookie%20check" "$origin/wp-login.php" \
    --data-urlencode "log=$admin_user" --data-urlencode "pwd=$password" \
    --data-urlencode "testcookie=1" --data-urlencode "redirect_to=$origin/wp-admin/"
  local nonce
  nonce=$(as_admin "$dir" "$origin/wp-admin/options-permalink.php" |
    sed -n 's/.*name="_wpnonce" value="\([0-9a-f]*\)".*/\1/p' | head -n 1)
  [ -n "$nonce" ] || die "the administrator could not log in to WordPress"
  as_admin "$dir" -o /dev/null "$origin/wp-admin/options-permalink.php" \
    --data-urlencode "_wpnonce=$nonce" --data-urlencode "_wp_http_referer=/wp-admin/options-permalink.php" \
    --data-urlencode "selection=/%postname%/" --data-urlencode "permalink_structure=/%postname%/" \
    --data-urlencode "category_base=" --data-urlencode "tag_base=" --data-urlencode "submit=Save Changes"
  [ "$(sql "$dir" "SELECT option_value FROM wordpress.wp_options WHERE option_name='permalink_structure'")" = "/%postname%/" ] ||
    die "WordPress kept its plain permalinks"
}

wordpress_page() {
  local dir=$1 slug=$2 title=$3 file=$4 origin nonce
  origin=$(cat "$dir/origin")
  nonce=$(as_admin "$dir" "$origin/wp-admin/admin-ajax.php?action=rest-nonce")
  node -e '
    const [file, slug, title] = process.argv.slice(1);
    const content = require("fs").readFileSync(file, "utf8");
    process.stdout.write(JSON.stringify({ slug, title, content, status: "publish" }));' "$file" "$slug" "$title" |
    as_admin "$dir" -H "X-WP-Nonce: $nonce" -H 'Content-Type: application/json' --data-binary @- \
      "$origin/wp-json/wp/v2/pages" |
    node -e 'let s = ""; process.stdin.on("data", (d) => { s += d; }).on("end", () => console.log(JSON.parse(s).link));'
}

wordpress_stop() {
  local dir=$1 served
  stop_pid_file "$dir/apache.pid"
  stop_pid_file "$dir/mariadb.pid"
  served=$(cat "$dir/served" 2>/dev/null || true)
  case "$served" in
    /tmp/vwa-wordpress.*) rm -rf "$served" "$dir/wordpress" "$dir/mysql.sock" "$dir/served" ;;
  esac
}

# ---- the command ---------------------------------------------------------------

[ $# -ge 3 ] || die "usage: webservers.sh nginx|apache|wordpress start|stop|page DIR [...]"
server=$1 action=$2
dir=$(mkdir -p "$3" && cd "$3" && pwd)
case "$server $action" in
  "nginx start") nginx_start "$dir" "${4:?a configuration}" ;;
  "nginx stop") stop_pid_file "$dir/nginx.pid" ;;
  "apache start") apache_start "$dir" "${4:?a configuration}" ;;
  "apache stop") stop_pid_file "$dir/apache.pid" ;;
  "wordpress start") wordpress_start "$dir" ;;
  "wordpress page") wordpress_page "$dir" "${4:?a slug}" "${5:?a title}" "${6:?a content file}" ;;
  "wordpress stop") wordpress_stop "$dir" ;;
  *) die "unknown: $server $action" ;;
esac
