# Serves the web build from the package's assets (assets/site/) at https://appassets.androidplatform.net/,
# the origin androidx's asset loader uses, with the types the browser needs (wasm as application/wasm,
# or it will not compile it as it streams in); sends every other address out of the WebView to the
# phone's browser or store; and connects each loaded page of our origin to the shell.

.class public Lcom/tarnwellstudio/dressup/ShellClient;
.super Landroid/webkit/WebViewClient;
.source "ShellClient.java"

# private final ShellActivity activity;
.field private final activity:Lcom/tarnwellstudio/dressup/ShellActivity;


# ShellClient(ShellActivity activity) { this.activity = activity; }
.method public constructor <init>(Lcom/tarnwellstudio/dressup/ShellActivity;)V
    .registers 2
    invoke-direct {p0}, Landroid/webkit/WebViewClient;-><init>()V
    iput-object p1, p0, Lcom/tarnwellstudio/dressup/ShellClient;->activity:Lcom/tarnwellstudio/dressup/ShellActivity;
    return-void
.end method


# static boolean isOwn(Uri url) {
#   return "https".equals(url.getScheme()) && "appassets.androidplatform.net".equals(url.getHost())
#       && url.getPort() == -1;
# }
.method static isOwn(Landroid/net/Uri;)Z
    .registers 3
    const-string v0, "https"
    invoke-virtual {p0}, Landroid/net/Uri;->getScheme()Ljava/lang/String;
    move-result-object v1
    invoke-virtual {v0, v1}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z
    move-result v0
    if-eqz v0, :no
    const-string v0, "appassets.androidplatform.net"
    invoke-virtual {p0}, Landroid/net/Uri;->getHost()Ljava/lang/String;
    move-result-object v1
    invoke-virtual {v0, v1}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z
    move-result v0
    if-eqz v0, :no
    invoke-virtual {p0}, Landroid/net/Uri;->getPort()I
    move-result v0
    const/4 v1, -0x1
    if-ne v0, v1, :no
    const/4 v0, 0x1
    return v0
    :no
    const/4 v0, 0x0
    return v0
.end method


# static String typeOf(String path) {
#   // The site's files by their ending; anything else is plain bytes.
#   if (path.endsWith(".html")) return "text/html";
#   if (path.endsWith(".js")) return "text/javascript";
#   if (path.endsWith(".css")) return "text/css";
#   if (path.endsWith(".wasm")) return "application/wasm";
#   if (path.endsWith(".data")) return "application/octet-stream";
#   if (path.endsWith(".json")) return "application/json";
#   if (path.endsWith(".webmanifest")) return "application/manifest+json";
#   if (path.endsWith(".png")) return "image/png";
#   if (path.endsWith(".txt")) return "text/plain";
#   return "application/octet-stream";
# }
.method static typeOf(Ljava/lang/String;)Ljava/lang/String;
    .registers 2
    const-string v0, ".html"
    invoke-virtual {p0, v0}, Ljava/lang/String;->endsWith(Ljava/lang/String;)Z
    move-result v0
    if-eqz v0, :not_html
    const-string v0, "text/html"
    return-object v0
    :not_html
    const-string v0, ".js"
    invoke-virtual {p0, v0}, Ljava/lang/String;->endsWith(Ljava/lang/String;)Z
    move-result v0
    if-eqz v0, :not_js
    const-string v0, "text/javascript"
    return-object v0
    :not_js
    const-string v0, ".css"
    invoke-virtual {p0, v0}, Ljava/lang/String;->endsWith(Ljava/lang/String;)Z
    move-result v0
    if-eqz v0, :not_css
    const-string v0, "text/css"
    return-object v0
    :not_css
    const-string v0, ".wasm"
    invoke-virtual {p0, v0}, Ljava/lang/String;->endsWith(Ljava/lang/String;)Z
    move-result v0
    if-eqz v0, :not_wasm
    const-string v0, "application/wasm"
    return-object v0
    :not_wasm
    const-string v0, ".data"
    invoke-virtual {p0, v0}, Ljava/lang/String;->endsWith(Ljava/lang/String;)Z
    move-result v0
    if-eqz v0, :not_data
    const-string v0, "application/octet-stream"
    return-object v0
    :not_data
    const-string v0, ".json"
    invoke-virtual {p0, v0}, Ljava/lang/String;->endsWith(Ljava/lang/String;)Z
    move-result v0
    if-eqz v0, :not_json
    const-string v0, "application/json"
    return-object v0
    :not_json
    const-string v0, ".webmanifest"
    invoke-virtual {p0, v0}, Ljava/lang/String;->endsWith(Ljava/lang/String;)Z
    move-result v0
    if-eqz v0, :not_manifest
    const-string v0, "application/manifest+json"
    return-object v0
    :not_manifest
    const-string v0, ".png"
    invoke-virtual {p0, v0}, Ljava/lang/String;->endsWith(Ljava/lang/String;)Z
    move-result v0
    if-eqz v0, :not_png
    const-string v0, "image/png"
    return-object v0
    :not_png
    const-string v0, ".txt"
    invoke-virtual {p0, v0}, Ljava/lang/String;->endsWith(Ljava/lang/String;)Z
    move-result v0
    if-eqz v0, :not_txt
    const-string v0, "text/plain"
    return-object v0
    :not_txt
    const-string v0, "application/octet-stream"
    return-object v0
.end method


# WebResourceResponse serve(String path) {
#   if (path == null || path.equals("/")) path = "/index.html";
#   // Only files under the site: no way up out of it.
#   if (!path.startsWith("/") || path.contains("..")) return missing();
#   String type = typeOf(path);
#   String charset = type.startsWith("text/") ? "utf-8" : null;
#   try {
#     return new WebResourceResponse(type, charset, activity.getAssets().open("site" + path));
#   } catch (IOException e) {
#     return missing();
#   }
# }
.method serve(Ljava/lang/String;)Landroid/webkit/WebResourceResponse;
    .registers 7
    if-eqz p1, :index
    const-string v0, "/"
    invoke-virtual {p1, v0}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z
    move-result v0
    if-eqz v0, :named
    :index
    const-string p1, "/index.html"
    :named
    const-string v0, "/"
    invoke-virtual {p1, v0}, Ljava/lang/String;->startsWith(Ljava/lang/String;)Z
    move-result v0
    if-eqz v0, :refuse
    const-string v0, ".."
    invoke-virtual {p1, v0}, Ljava/lang/String;->contains(Ljava/lang/CharSequence;)Z
    move-result v0
    if-nez v0, :refuse

    invoke-static {p1}, Lcom/tarnwellstudio/dressup/ShellClient;->typeOf(Ljava/lang/String;)Ljava/lang/String;
    move-result-object v0
    const/4 v1, 0x0
    const-string v2, "text/"
    invoke-virtual {v0, v2}, Ljava/lang/String;->startsWith(Ljava/lang/String;)Z
    move-result v2
    if-eqz v2, :binary
    const-string v1, "utf-8"
    :binary
    :try_start
    iget-object v2, p0, Lcom/tarnwellstudio/dressup/ShellClient;->activity:Lcom/tarnwellstudio/dressup/ShellActivity;
    invoke-virtual {v2}, Lcom/tarnwellstudio/dressup/ShellActivity;->getAssets()Landroid/content/res/AssetManager;
    move-result-object v2
    new-instance v3, Ljava/lang/StringBuilder;
    invoke-direct {v3}, Ljava/lang/StringBuilder;-><init>()V
    const-string v4, "site"
    invoke-virtual {v3, v4}, Ljava/lang/StringBuilder;->append(Ljava/lang/String;)Ljava/lang/StringBuilder;
    invoke-virtual {v3, p1}, Ljava/lang/StringBuilder;->append(Ljava/lang/String;)Ljava/lang/StringBuilder;
    invoke-virtual {v3}, Ljava/lang/StringBuilder;->toString()Ljava/lang/String;
    move-result-object v3
    invoke-virtual {v2, v3}, Landroid/content/res/AssetManager;->open(Ljava/lang/String;)Ljava/io/InputStream;
    move-result-object v2
    new-instance v3, Landroid/webkit/WebResourceResponse;
    invoke-direct {v3, v0, v1, v2}, Landroid/webkit/WebResourceResponse;-><init>(Ljava/lang/String;Ljava/lang/String;Ljava/io/InputStream;)V
    :try_end
    .catch Ljava/io/IOException; {:try_start .. :try_end} :absent
    return-object v3
    :absent
    move-exception v0
    :refuse
    invoke-static {}, Lcom/tarnwellstudio/dressup/ShellClient;->missing()Landroid/webkit/WebResourceResponse;
    move-result-object v0
    return-object v0
.end method


# static WebResourceResponse missing() {
#   return new WebResourceResponse("text/plain", "utf-8", 404, "Not Found", null,
#                                  new ByteArrayInputStream(new byte[0]));
# }
.method static missing()Landroid/webkit/WebResourceResponse;
    .registers 8
    new-instance v0, Landroid/webkit/WebResourceResponse;
    const-string v1, "text/plain"
    const-string v2, "utf-8"
    const/16 v3, 0x194
    const-string v4, "Not Found"
    const/4 v5, 0x0
    new-instance v6, Ljava/io/ByteArrayInputStream;
    const/4 v7, 0x0
    new-array v7, v7, [B
    invoke-direct {v6, v7}, Ljava/io/ByteArrayInputStream;-><init>([B)V
    invoke-direct/range {v0 .. v6}, Landroid/webkit/WebResourceResponse;-><init>(Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;Ljava/util/Map;Ljava/io/InputStream;)V
    return-object v0
.end method


# public WebResourceResponse shouldInterceptRequest(WebView view, WebResourceRequest request) {
#   Uri url = request.getUrl();
#   if (!isOwn(url)) return null;   // nothing else is fetched (the app may not use the network)
#   return serve(url.getPath());
# }
.method public shouldInterceptRequest(Landroid/webkit/WebView;Landroid/webkit/WebResourceRequest;)Landroid/webkit/WebResourceResponse;
    .registers 5
    invoke-interface {p2}, Landroid/webkit/WebResourceRequest;->getUrl()Landroid/net/Uri;
    move-result-object v0
    invoke-static {v0}, Lcom/tarnwellstudio/dressup/ShellClient;->isOwn(Landroid/net/Uri;)Z
    move-result v1
    if-nez v1, :own
    const/4 v1, 0x0
    return-object v1
    :own
    invoke-virtual {v0}, Landroid/net/Uri;->getPath()Ljava/lang/String;
    move-result-object v1
    invoke-virtual {p0, v1}, Lcom/tarnwellstudio/dressup/ShellClient;->serve(Ljava/lang/String;)Landroid/webkit/WebResourceResponse;
    move-result-object v1
    return-object v1
.end method


# public boolean shouldOverrideUrlLoading(WebView view, WebResourceRequest request) {
#   Uri url = request.getUrl();
#   if (isOwn(url)) return false;        // our own pages load here
#   activity.openOutside(url);            // everything else: the phone's browser or store
#   return true;
# }
.method public shouldOverrideUrlLoading(Landroid/webkit/WebView;Landroid/webkit/WebResourceRequest;)Z
    .registers 5
    invoke-interface {p2}, Landroid/webkit/WebResourceRequest;->getUrl()Landroid/net/Uri;
    move-result-object v0
    invoke-static {v0}, Lcom/tarnwellstudio/dressup/ShellClient;->isOwn(Landroid/net/Uri;)Z
    move-result v1
    if-eqz v1, :outside
    const/4 v1, 0x0
    return v1
    :outside
    iget-object v1, p0, Lcom/tarnwellstudio/dressup/ShellClient;->activity:Lcom/tarnwellstudio/dressup/ShellActivity;
    invoke-virtual {v1, v0}, Lcom/tarnwellstudio/dressup/ShellActivity;->openOutside(Landroid/net/Uri;)V
    const/4 v1, 0x1
    return v1
.end method


# public void onPageFinished(WebView view, String url) {
#   activity.connect(url);
# }
.method public onPageFinished(Landroid/webkit/WebView;Ljava/lang/String;)V
    .registers 4
    iget-object v0, p0, Lcom/tarnwellstudio/dressup/ShellClient;->activity:Lcom/tarnwellstudio/dressup/ShellActivity;
    invoke-virtual {v0, p2}, Lcom/tarnwellstudio/dressup/ShellActivity;->connect(Ljava/lang/String;)V
    return-void
.end method
