<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="zh_CN">
<context>
    <name>AccountWidget</name>
    <message>
        <source>account-config</source>
        <translation>账号配置</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账号</translation>
    </message>
    <message>
        <source>Account 1</source>
        <translation>账号 1</translation>
    </message>
    <message>
        <source>Account 2</source>
        <translation>账号 2</translation>
    </message>
    <message>
        <source>Account 3</source>
        <translation>账号 3</translation>
    </message>
    <message>
        <source>Locked :</source>
        <translation>锁定：</translation>
    </message>
    <message>
        <source>Account Active :</source>
        <translation>账号启用：</translation>
    </message>
    <message>
        <source>Index(1~3) :</source>
        <translation>序号(1~3)：</translation>
    </message>
    <message>
        <source>Pos(1~3) :</source>
        <translation>位置(1~3)：</translation>
    </message>
    <message>
        <source>Account Name :</source>
        <translation>账号名称：</translation>
    </message>
    <message>
        <source>SIP Server :</source>
        <translation>SIP服务器：</translation>
    </message>
    <message>
        <source>Outbound-proxy :</source>
        <translation>出局代理：</translation>
    </message>
    <message>
        <source>Authenticate ID :</source>
        <translation>认证ID：</translation>
    </message>
    <message>
        <source>Authenticate Id :</source>
        <translation>认证ID：</translation>
    </message>
    <message>
        <source>Authenticate Pwd :</source>
        <translation>认证密码：</translation>
    </message>
    <message>
        <source>User-ID :</source>
        <translation>用户ID：</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>AddLinkDialog</name>
    <message>
        <source>Icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>AddLink</source>
        <translation>添加链接</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>Askel_AccountWidget</name>
    <message>
        <source>account-config</source>
        <translation>账号配置</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账号</translation>
    </message>
    <message>
        <source>Account 1</source>
        <translation>账号 1</translation>
    </message>
    <message>
        <source>Account 2</source>
        <translation>账号 2</translation>
    </message>
    <message>
        <source>Account 3</source>
        <translation>账号 3</translation>
    </message>
    <message>
        <source>Locked :</source>
        <translation>锁定：</translation>
    </message>
    <message>
        <source>Account Active :</source>
        <translation>账号启用：</translation>
    </message>
    <message>
        <source>Index(1~3) :</source>
        <translation>序号(1~3)：</translation>
    </message>
    <message>
        <source>Pos(1~3) :</source>
        <translation>位置(1~3)：</translation>
    </message>
    <message>
        <source>Pos(1~3)</source>
        <translation>位置(1~3)</translation>
    </message>
    <message>
        <source>Account Name :</source>
        <translation>账号名称：</translation>
    </message>
    <message>
        <source>SIP Server :</source>
        <translation>SIP服务器：</translation>
    </message>
    <message>
        <source>Outbound Proxy :</source>
        <translation>出局代理：</translation>
    </message>
    <message>
        <source>Outbound-proxy :</source>
        <translation>出局代理：</translation>
    </message>
    <message>
        <source>SIP Auth ID:</source>
        <translation>SIP认证ID：</translation>
    </message>
    <message>
        <source>Authenticate Id :</source>
        <translation>认证ID：</translation>
    </message>
    <message>
        <source>SIP Auth PassWord:</source>
        <translation>SIP认证密码：</translation>
    </message>
    <message>
        <source>Authenticate Pwd :</source>
        <translation>认证密码：</translation>
    </message>
    <message>
        <source>SIP User ID:</source>
        <translation>SIP用户ID：</translation>
    </message>
    <message>
        <source>User-ID :</source>
        <translation>用户ID：</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>名称：</translation>
    </message>
</context>
<context>
    <name>Askel_AddDialog</name>
    <message>
        <source>Icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>AddLink</source>
        <translation>添加链接</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>DynamicIcon:</source>
        <translation>动态图标：</translation>
    </message>
</context>
<context>
    <name>Askel_LayoutWidget</name>
    <message>
        <source>DeskTop1</source>
        <translation>桌面1</translation>
    </message>
    <message>
        <source>DeskTop2</source>
        <translation>桌面2</translation>
    </message>
    <message>
        <source>DeskTop3</source>
        <translation>桌面3</translation>
    </message>
    <message>
        <source>DeskTop4</source>
        <translation>桌面4</translation>
    </message>
    <message>
        <source>Left Window</source>
        <translation>左窗口</translation>
    </message>
    <message>
        <source>Right Window</source>
        <translation>右窗口</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Select Custom Layout Dialog</source>
        <translation>选择自定义布局</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Xml File(*.xml)</source>
        <translation>XML文件(*.xml)</translation>
    </message>
    <message>
        <source>Error : custom layout file not exist, config will not take effect, please correct!</source>
        <translation>错误：自定义布局文件不存在，配置将不会生效，请更正！</translation>
    </message>
    <message>
        <source>The application already exists.</source>
        <translation>该应用已存在。</translation>
    </message>
    <message>
        <source>Big Layout</source>
        <translation>大布局</translation>
    </message>
    <message>
        <source>Custom Layout</source>
        <translation>自定义布局</translation>
    </message>
    <message>
        <source>Layout file :</source>
        <translation>布局文件：</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Display Name :</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Ip Address :</source>
        <translation>IP地址：</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>RSS News</source>
        <translation>RSS新闻</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天气</translation>
    </message>
    <message>
        <source>Analog Clock</source>
        <translation>模拟时钟</translation>
    </message>
    <message>
        <source>Digital Clock</source>
        <translation>数字时钟</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>股票</translation>
    </message>
    <message>
        <source>Horoscope</source>
        <translation>星座运势</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Multimedia News</source>
        <translation>多媒体新闻</translation>
    </message>
    <message>
        <source>ZYL APPLET</source>
        <translation>ZYL小程序</translation>
    </message>
    <message>
        <source>DND</source>
        <translation>免打扰</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Switch Screen</source>
        <translation>切换屏幕</translation>
    </message>
    <message>
        <source>Phone Book</source>
        <translation>电话簿</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>音量加</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>音量减</translation>
    </message>
    <message>
        <source>Headset</source>
        <translation>耳机</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>演示</translation>
    </message>
    <message>
        <source>Video Off</source>
        <translation>关闭视频</translation>
    </message>
    <message>
        <source>IPCall</source>
        <translation>IP呼叫</translation>
    </message>
    <message>
        <source>TV_LCD</source>
        <translation>TV_LCD</translation>
    </message>
    <message>
        <source>Skype</source>
        <translation>Skype</translation>
    </message>
    <message>
        <source>ZYL F1</source>
        <translation>ZYL F1</translation>
    </message>
    <message>
        <source>ZYL F2</source>
        <translation>ZYL F2</translation>
    </message>
    <message>
        <source>News Detail</source>
        <translation>新闻详情</translation>
    </message>
    <message>
        <source>News next</source>
        <translation>下一条新闻</translation>
    </message>
    <message>
        <source>More News</source>
        <translation>更多新闻</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Askel_MaintenanceWidget</name>
    <message>
        <source>Select Language:</source>
        <translation>选择语言：</translation>
    </message>
    <message>
        <source>Language Download Mode:</source>
        <translation>语言下载方式：</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>TFTP</source>
        <translation>TFTP</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Language Download Server:</source>
        <translation>语言下载服务器：</translation>
    </message>
    <message>
        <source>Factory Reset:</source>
        <translation>恢复出厂设置：</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Firmware Config:</source>
        <translation>固件配置：</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>捷克语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>丹麦语</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>simplified Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>user-defined</source>
        <translation>自定义</translation>
    </message>
</context>
<context>
    <name>Askel_MenuWidget</name>
    <message>
        <source>addSubmenu</source>
        <translation>添加子菜单</translation>
    </message>
    <message>
        <source>addLink   </source>
        <translation>添加链接   </translation>
    </message>
    <message>
        <source>delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>callhistory</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>phonebook</source>
        <translation>电话簿</translation>
    </message>
    <message>
        <source>webbrowser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>socialnetwork</source>
        <translation>社交网络</translation>
    </message>
    <message>
        <source>skype</source>
        <translation>网络电话</translation>
    </message>
    <message>
        <source>IM</source>
        <translation>即时通讯</translation>
    </message>
    <message>
        <source>twitter</source>
        <translation>微博</translation>
    </message>
    <message>
        <source>facebook</source>
        <translation>社交主页</translation>
    </message>
    <message>
        <source>googlevoice</source>
        <translation>语音信箱</translation>
    </message>
    <message>
        <source>multimedia</source>
        <translation>多媒体</translation>
    </message>
    <message>
        <source>internetradio</source>
        <translation>网络电台</translation>
    </message>
    <message>
        <source>player</source>
        <translation>播放器</translation>
    </message>
    <message>
        <source>gphoto</source>
        <translation>相册</translation>
    </message>
    <message>
        <source>webalbum</source>
        <translation>网络相册</translation>
    </message>
    <message>
        <source>vttris</source>
        <translation>方块游戏</translation>
    </message>
    <message>
        <source>onlinemusic</source>
        <translation>在线音乐</translation>
    </message>
    <message>
        <source>onlinevideo</source>
        <translation>在线视频</translation>
    </message>
    <message>
        <source>panoramio</source>
        <translation>照片地图</translation>
    </message>
    <message>
        <source>slide_show</source>
        <translation>幻灯片</translation>
    </message>
    <message>
        <source>mulnews</source>
        <translation>多媒体新闻</translation>
    </message>
    <message>
        <source>application</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>alarmclock</source>
        <translation>闹钟</translation>
    </message>
    <message>
        <source>calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>ipcall</source>
        <translation>IP 呼叫</translation>
    </message>
    <message>
        <source>filemanager</source>
        <translation>文件管理</translation>
    </message>
    <message>
        <source>stock</source>
        <translation>股票</translation>
    </message>
    <message>
        <source>currencies</source>
        <translation>汇率</translation>
    </message>
    <message>
        <source>ip2location</source>
        <translation>IP 定位</translation>
    </message>
    <message>
        <source>today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>zylapp</source>
        <translation>应用框架</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>account</source>
        <translation>账号</translation>
    </message>
    <message>
        <source>connection</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>maintenance</source>
        <translation>维护</translation>
    </message>
    <message>
        <source>camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>callfeature</source>
        <translation>通话功能</translation>
    </message>
    <message>
        <source>video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>fxo</source>
        <translation>FXO 线路</translation>
    </message>
    <message>
        <source>personalize</source>
        <translation>个性化</translation>
    </message>
    <message>
        <source>screen_layout</source>
        <translation>屏幕布局</translation>
    </message>
    <message>
        <source>softkey_def</source>
        <translation>软键定义</translation>
    </message>
    <message>
        <source>screen_display</source>
        <translation>屏幕显示</translation>
    </message>
    <message>
        <source>language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>myprofile</source>
        <translation>我的资料</translation>
    </message>
    <message>
        <source>tones</source>
        <translation>铃声</translation>
    </message>
    <message>
        <source>rssnews</source>
        <translation>RSS 新闻</translation>
    </message>
    <message>
        <source>weather</source>
        <translation>天气</translation>
    </message>
    <message>
        <source>horoscope</source>
        <translation>星座</translation>
    </message>
    <message>
        <source>Property:</source>
        <translation>属性：</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>dynamic-icon:</source>
        <translation>动态图标：</translation>
    </message>
    <message>
        <source>display-name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>other:</source>
        <translation>其他：</translation>
    </message>
    <message>
        <source>name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>hide:</source>
        <translation>隐藏：</translation>
    </message>
    <message>
        <source>type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>config-file:</source>
        <translation>配置文件：</translation>
    </message>
    <message>
        <source>link-url:</source>
        <translation>链接地址：</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>More than ten top-level menu items, more items will not be loaded.</source>
        <translation>顶层菜单项超过十个，多出的项不会被加载。</translation>
    </message>
    <message>
        <source>More than ten submenu items, more items will not be loaded.</source>
        <translation>子菜单项超过十个，多出的项不会被加载。</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>/home</source>
        <translation>/home</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>AddSubmenu</source>
        <translation>添加子菜单</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Askel_PhonebookWidget</name>
    <message>
        <source>Download Mode:</source>
        <translation>下载方式：</translation>
    </message>
    <message>
        <source>Download URL:</source>
        <translation>下载地址：</translation>
    </message>
    <message>
        <source>Replace Duplicate Items:</source>
        <translation>替换重复条目：</translation>
    </message>
    <message>
        <source>Clear The Old List:</source>
        <translation>清除旧列表：</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Update-Interval(m):</source>
        <translation>更新间隔(分钟)：</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>TFTP</source>
        <translation>TFTP</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
</context>
<context>
    <name>Askel_ScreenDisplayWidget</name>
    <message>
        <source>Default Folder</source>
        <translation>默认文件夹</translation>
    </message>
    <message>
        <source>Customized Folder</source>
        <translation>自定义文件夹</translation>
    </message>
    <message>
        <source>HTTP URL</source>
        <translation>HTTP地址</translation>
    </message>
    <message>
        <source>World Photos</source>
        <translation>世界图片</translation>
    </message>
    <message>
        <source>Flickr</source>
        <translation>Flickr</translation>
    </message>
    <message>
        <source>Photobucket</source>
        <translation>Photobucket</translation>
    </message>
    <message>
        <source>Phanfare</source>
        <translation>Phanfare</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Pattern1</source>
        <translation>图案1</translation>
    </message>
    <message>
        <source>Pattern2</source>
        <translation>图案2</translation>
    </message>
    <message>
        <source>Pattern3</source>
        <translation>图案3</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>/home</source>
        <translation>/home</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Error : User-defined Folder size limit is 5M!</source>
        <translation>错误：自定义文件夹大小限制为5M！</translation>
    </message>
    <message>
        <source>Error : Single picture size limit is 5M!</source>
        <translation>错误：单张图片大小限制为5M！</translation>
    </message>
    <message>
        <source>Screen Saver:</source>
        <translation>屏幕保护：</translation>
    </message>
    <message>
        <source>Picture Folder:</source>
        <translation>图片文件夹：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>HTTP URL:</source>
        <translation>HTTP地址：</translation>
    </message>
    <message>
        <source>Interval(10~999 s):</source>
        <translation>间隔(10~999 秒)：</translation>
    </message>
    <message>
        <source>Time Out (0~600000 s):</source>
        <translation>超时(0~600000 秒)：</translation>
    </message>
    <message>
        <source>LCD Auto Power Off Time (0~600000 s):</source>
        <translation>LCD自动关闭时间(0~600000 秒)：</translation>
    </message>
    <message>
        <source>Desktop Background:</source>
        <translation>桌面背景：</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>图片：</translation>
    </message>
    <message>
        <source>Image Position:</source>
        <translation>图片位置：</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>拉伸</translation>
    </message>
    <message>
        <source>Whole Tile</source>
        <translation>整体平铺</translation>
    </message>
    <message>
        <source>Scale Tile</source>
        <translation>缩放平铺</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>背景：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CallConfig</name>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选</translation>
    </message>
    <message>
        <source>Show Keypad:</source>
        <translation>显示拨号键盘：</translation>
    </message>
    <message>
        <source>Set Keypad As Default Tab(Only When Keypad is shown):</source>
        <translation>将拨号键盘设为默认标签（仅在显示拨号键盘时）：</translation>
    </message>
    <message>
        <source>Enable Call Forward for Incoming Calls:</source>
        <translation>来电启用呼叫转移：</translation>
    </message>
    <message>
        <source>Only hide video layer when Video Off:</source>
        <translation>关闭视频时仅隐藏视频层：</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>CallHistory</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>VoiceMail</source>
        <translation>语音信箱</translation>
    </message>
    <message>
        <source>BLF</source>
        <translation>忙灯(BLF)</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>转接</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>PIP</source>
        <translation>画中画</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>翻转</translation>
    </message>
</context>
<context>
    <name>ChosenCustFile</name>
    <message>
        <source>a folder</source>
        <translation>一个文件夹</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>一个命名管道</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>一个套接字</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>一个设备</translation>
    </message>
    <message>
        <source>the file became shorter while it was read</source>
        <translation>文件在读取过程中变短了</translation>
    </message>
</context>
<context>
    <name>ChosenFolder</name>
    <message>
        <source>The folder "%1" cannot be used for the pictures: %2. A package that holds it could not be opened again.</source>
        <translation>文件夹“%1”不能用于图片：%2。包含它的定制包将无法再次打开。</translation>
    </message>
    <message>
        <source>The folder "%1" cannot be used for the pictures: %2 cannot be read.</source>
        <translation>文件夹“%1”不能用于图片：无法读取 %2。</translation>
    </message>
    <message>
        <source>The folder "%1" cannot be used for the pictures: it is no folder that can be read.</source>
        <translation>文件夹“%1”不能用于图片：它不是可读取的文件夹。</translation>
    </message>
    <message>
        <source>The folder "%1" cannot be used for the pictures: %2</source>
        <translation>文件夹“%1”不能用于图片：%2</translation>
    </message>
</context>
<context>
    <name>ChosenPicture</name>
    <message>
        <source>%1 is no picture that the phone can show (PNG, JPEG, BMP or GIF). Nothing was added.</source>
        <translation>%1 不是话机能够显示的图片（PNG、JPEG、BMP 或 GIF），未添加任何内容。</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels. A picture may be at most %4 x %4 pixels. Nothing was added.</source>
        <translation>%1 为 %2 x %3 像素，图片最大为 %4 x %4 像素，未添加任何内容。</translation>
    </message>
</context>
<context>
    <name>Corvad::ConfigWidget</name>
    <message>
        <source>PhonebookSetting:</source>
        <translation>电话本设置：</translation>
    </message>
    <message>
        <source>CallSetting:</source>
        <translation>通话设置：</translation>
    </message>
    <message>
        <source>LayoutSetting:</source>
        <translation>布局设置：</translation>
    </message>
    <message>
        <source>ScreenSetting:</source>
        <translation>屏幕设置：</translation>
    </message>
    <message>
        <source>AccountSetting:</source>
        <translation>账号设置：</translation>
    </message>
    <message>
        <source>ScreenSaverSetting:</source>
        <translation>屏保设置：</translation>
    </message>
    <message>
        <source>MaintenanceSetting:</source>
        <translation>维护设置：</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
</context>
<context>
    <name>Delmor_AccountWidget</name>
    <message>
        <source>account-config</source>
        <translation>账号配置</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账号</translation>
    </message>
    <message>
        <source>Account 1</source>
        <translation>账号 1</translation>
    </message>
    <message>
        <source>Account 2</source>
        <translation>账号 2</translation>
    </message>
    <message>
        <source>Account 3</source>
        <translation>账号 3</translation>
    </message>
    <message>
        <source>Account 4</source>
        <translation>账号 4</translation>
    </message>
    <message>
        <source>Account 5</source>
        <translation>账号 5</translation>
    </message>
    <message>
        <source>Account 6</source>
        <translation>账号 6</translation>
    </message>
    <message>
        <source>Account Active :</source>
        <translation>启用账号：</translation>
    </message>
    <message>
        <source>Account Name :</source>
        <translation>账号名称：</translation>
    </message>
    <message>
        <source>SIP Server :</source>
        <translation>SIP 服务器：</translation>
    </message>
    <message>
        <source>Secondary SIP Server :</source>
        <translation>备用 SIP 服务器：</translation>
    </message>
    <message>
        <source>SIP User ID :</source>
        <translation>SIP 用户 ID：</translation>
    </message>
    <message>
        <source>SIP Auth ID :</source>
        <translation>SIP 认证 ID：</translation>
    </message>
    <message>
        <source>SIP Auth Password :</source>
        <translation>SIP 认证密码：</translation>
    </message>
    <message>
        <source>Display Name :</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>Delmor_AddInputMethodDialog</name>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Apk:</source>
        <translation>Apk：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add Input Method</source>
        <translation>添加输入法</translation>
    </message>
    <message>
        <source>select apk dialog</source>
        <translation>选择 apk 文件</translation>
    </message>
    <message>
        <source>Apk File(*.apk)</source>
        <translation>APK 文件(*.apk)</translation>
    </message>
    <message>
        <source>apk not exist,Please check!</source>
        <translation>apk 不存在，请检查！</translation>
    </message>
</context>
<context>
    <name>Delmor_AddLinkDialog</name>
    <message>
        <source>Icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>AddLink</source>
        <translation>添加链接</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>Delmor_AddMarketLinkAppDialog</name>
    <message>
        <source>Icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Application uri:</source>
        <translation>应用 URI：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add Market Application</source>
        <translation>添加市场应用</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>Delmor_AddThirdPartyAppletDialog</name>
    <message>
        <source>Detect applet in this apk, please appoint it's width and height!</source>
        <translation>此 APK 带有小部件，请指定它的宽度和高度！</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>*90 Pixel (width limit is 450px)</source>
        <translation>*90 像素（宽度上限 450 像素）</translation>
    </message>
    <message>
        <source>*68 Pixel (height limit is 204px)</source>
        <translation>*68 像素（高度上限 204 像素）</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>Delmor_AddThirdPartyDialog</name>
    <message>
        <source>Icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Apk:</source>
        <translation>APK：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add Third Party Application</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>select apk dialog</source>
        <translation>选择 APK</translation>
    </message>
    <message>
        <source>Apk File(*.apk)</source>
        <translation>APK 文件(*.apk)</translation>
    </message>
    <message>
        <source>Icon or apk not exist,Please check!</source>
        <translation>图标或 APK 不存在，请检查！</translation>
    </message>
</context>
<context>
    <name>Delmor_DragWidget</name>
    <message>
        <source>Call History</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>通话</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>BlackList</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>Market</source>
        <translation>市场</translation>
    </message>
    <message>
        <source>Gallery3D</source>
        <translation>3D 图库</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Factory Functions</source>
        <translation>工厂功能</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>FileManager</source>
        <translation>文件管理</translation>
    </message>
    <message>
        <source>IP Location</source>
        <translation>IP 归属地</translation>
    </message>
    <message>
        <source>MediaPlayer</source>
        <translation>媒体播放器</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Weather_applet</source>
        <translation>天气小部件</translation>
    </message>
    <message>
        <source>Account_applet</source>
        <translation>账号小部件</translation>
    </message>
    <message>
        <source>RSSNews_applet</source>
        <translation>RSS 新闻小部件</translation>
    </message>
    <message>
        <source>RunningApp_applet</source>
        <translation>运行中的应用小部件</translation>
    </message>
</context>
<context>
    <name>Delmor_DropIcon</name>
    <message>
        <source>Right click to delete</source>
        <translation>右键单击删除</translation>
    </message>
</context>
<context>
    <name>Delmor_DropWidget</name>
    <message>
        <source>The applet need to be loaded first.Are you sure to load the applet?</source>
        <translation>需要先加载该小部件。确定要加载吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>No more room on this Home screen.</source>
        <translation>此主屏幕已没有空间。</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>通话</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>BlackList</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>Market</source>
        <translation>市场</translation>
    </message>
    <message>
        <source>Gallery3D</source>
        <translation>3D 图库</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Factory Functions</source>
        <translation>工厂功能</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>FileManager</source>
        <translation>文件管理</translation>
    </message>
    <message>
        <source>IP Location</source>
        <translation>IP 归属地</translation>
    </message>
    <message>
        <source>MediaPlayer</source>
        <translation>媒体播放器</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Weather_applet</source>
        <translation>天气小部件</translation>
    </message>
    <message>
        <source>Account_applet</source>
        <translation>账号小部件</translation>
    </message>
    <message>
        <source>RSSNews_applet</source>
        <translation>RSS 新闻小部件</translation>
    </message>
    <message>
        <source>RunningApp_applet</source>
        <translation>运行中的应用小部件</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Delmor_MaintenanceWidget</name>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Custom Language:</source>
        <translation>自定义语言：</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Select InputMethod:</source>
        <translation>选择输入法：</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>select a language file</source>
        <translation>选择语言文件</translation>
    </message>
    <message>
        <source>Image File(*.txt)</source>
        <translation>文本文件(*.txt)</translation>
    </message>
    <message>
        <source>Add Input Method</source>
        <translation>添加输入法</translation>
    </message>
    <message>
        <source>Input-Method Name has already exist, please change another name!</source>
        <translation>输入法名称已存在，请换一个名称！</translation>
    </message>
    <message>
        <source>Apk parse error or Input-Method already exists, please check!</source>
        <translation>Apk 解析错误或输入法已存在，请检查！</translation>
    </message>
    <message>
        <source>Chinese input method(system)</source>
        <translation>中文输入法（系统）</translation>
    </message>
    <message>
        <source>English input method(system)</source>
        <translation>英文输入法（系统）</translation>
    </message>
</context>
<context>
    <name>Delmor_Menu</name>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Property:</source>
        <translation>属性：</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>icon-animation:</source>
        <translation>图标动画：</translation>
    </message>
    <message>
        <source>display-name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>other:</source>
        <translation>其他：</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>zoomin</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>zoomax</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>config-file:</source>
        <translation>配置文件：</translation>
    </message>
    <message>
        <source>type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>zylapp</source>
        <translation>应用框架</translation>
    </message>
    <message>
        <source>arg:</source>
        <translation>参数：</translation>
    </message>
    <message>
        <source>Boot:</source>
        <translation>开机启动：</translation>
    </message>
    <message>
        <source>Not boot</source>
        <translation>不启动</translation>
    </message>
    <message>
        <source>Boot</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Boot after network connection</source>
        <translation>联网后启动</translation>
    </message>
    <message>
        <source>Disable Home Button:</source>
        <translation>禁用主页键：</translation>
    </message>
    <message>
        <source>addSubmenu</source>
        <translation>添加子菜单</translation>
    </message>
    <message>
        <source>add3rdApp</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>AddSubmenu</source>
        <translation>添加子菜单</translation>
    </message>
    <message>
        <source>Operation Error</source>
        <translation>操作错误</translation>
    </message>
    <message>
        <source>Can not move applet in to Folder,Place on top.</source>
        <translation>不能把小部件移入文件夹，请放在顶层。</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>/home</source>
        <translation>/home</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Add Third Party Application</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>Add Third-Party Application</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>apk not supported or parse error, please contact with us to help resolve this problem.</source>
        <translation>不支持此 APK 或解析出错，请联系我们协助解决。</translation>
    </message>
    <message>
        <source>The APK file cannot be copied into the package.</source>
        <translation>无法把 APK 文件复制到包中。</translation>
    </message>
    <message>
        <source>An application is being added. Please wait until it has been added.</source>
        <translation>正在添加应用，请等添加完成。</translation>
    </message>
    <message>
        <source>the import of an application</source>
        <translation>应用导入</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>通话</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>BlackList</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>Market</source>
        <translation>市场</translation>
    </message>
    <message>
        <source>Gallery3D</source>
        <translation>3D 图库</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Factory Functions</source>
        <translation>工厂功能</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>FileManager</source>
        <translation>文件管理</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>IP Location</source>
        <translation>IP 归属地</translation>
    </message>
    <message>
        <source>Weather_applet</source>
        <translation>天气小部件</translation>
    </message>
    <message>
        <source>Account_applet</source>
        <translation>账号小部件</translation>
    </message>
    <message>
        <source>RSSNews_applet</source>
        <translation>RSS 新闻小部件</translation>
    </message>
    <message>
        <source>RunningApp_applet</source>
        <translation>运行中的应用小部件</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>MediaPlayer</source>
        <translation>媒体播放器</translation>
    </message>
    <message>
        <source>tools</source>
        <translation>工具</translation>
    </message>
</context>
<context>
    <name>Delmor_OtherSettingWidget</name>
    <message>
        <source>Choose the type to edit</source>
        <translation>选择要编辑的类型</translation>
    </message>
    <message>
        <source>wifi</source>
        <translation>无线网络</translation>
    </message>
    <message>
        <source>bluetooth</source>
        <translation>蓝牙</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>dnd</source>
        <translation>免打扰</translation>
    </message>
    <message>
        <source>lockscreen</source>
        <translation>锁屏</translation>
    </message>
    <message>
        <source>Five Setting Control applet.</source>
        <translation>五项设置控件。</translation>
    </message>
    <message>
        <source>items should not be duplicate, change will not effect, please corrent it.</source>
        <translation>各项不能重复，修改不会生效，请更正。</translation>
    </message>
</context>
<context>
    <name>Delmor_PanelWidget</name>
    <message>
        <source>Add Icon</source>
        <translation>添加图标</translation>
    </message>
    <message>
        <source>Add Widget</source>
        <translation>添加小部件</translation>
    </message>
</context>
<context>
    <name>Delmor_PhonebookWidget</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>2 hour</source>
        <translation>2 小时</translation>
    </message>
    <message>
        <source>4 hour</source>
        <translation>4 小时</translation>
    </message>
    <message>
        <source>6 hour</source>
        <translation>6 小时</translation>
    </message>
    <message>
        <source>8 hour</source>
        <translation>8 小时</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12 小时</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>TFTP</source>
        <translation>TFTP</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Download Mode:</source>
        <translation>下载方式：</translation>
    </message>
    <message>
        <source>Download Server:</source>
        <translation>下载服务器：</translation>
    </message>
    <message>
        <source>Replace Duplicate Items:</source>
        <translation>替换重复条目：</translation>
    </message>
    <message>
        <source>Clear The Old List:</source>
        <translation>清除旧列表：</translation>
    </message>
    <message>
        <source>File Encoding:</source>
        <translation>文件编码：</translation>
    </message>
    <message>
        <source>Interval times(hour):</source>
        <translation>间隔时间(小时)：</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>文件类型：</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>Delmor_ScreenConfig</name>
    <message>
        <source>UP</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Right click to delete</source>
        <translation>右键单击删除</translation>
    </message>
    <message>
        <source>The default picture should not be removed.</source>
        <translation>默认图片不能删除。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Whether you want to permanently delete the pictures? This operation will not be restored.</source>
        <translation>是否永久删除这些图片？此操作无法恢复。</translation>
    </message>
    <message>
        <source>The picture has been processed and the actual effect may displays differently from the original one.</source>
        <translation>图片已经过处理，实际效果可能与原图不同。</translation>
    </message>
    <message>
        <source>Please select the recommended size of the picture as if possible.</source>
        <translation>请尽量选择推荐尺寸的图片。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Select an image. Recommended dimension: 640*272. Recommended size: less than 500K.</source>
        <translation>选择图片。推荐尺寸：640*272。推荐大小：小于 500K。</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>图片文件 (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Recommended size: %1 x %2 pixels.</source>
        <translation>推荐尺寸：%1 x %2 像素。</translation>
    </message>
    <message>
        <source>%1 is no picture that the phone can show (PNG, JPEG, BMP or GIF). Nothing was added.</source>
        <translation>%1 不是话机能够显示的图片（PNG、JPEG、BMP 或 GIF），未添加任何内容。</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels. A picture may be at most %4 x %4 pixels. Nothing was added.</source>
        <translation>%1 为 %2 x %3 像素，图片最大为 %4 x %4 像素，未添加任何内容。</translation>
    </message>
</context>
<context>
    <name>Delmor_ScreensaverWidget</name>
    <message>
        <source>Screen Saver:</source>
        <translation>屏幕保护：</translation>
    </message>
    <message>
        <source>Screen Saver Timeout:</source>
        <translation>屏幕保护等待时间：</translation>
    </message>
    <message>
        <source>LCD Auto Power Off Time:</source>
        <translation>液晶屏自动关闭时间：</translation>
    </message>
    <message>
        <source>Local Pictures:</source>
        <translation>本地图片：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Interval Between Every Two Pictures:</source>
        <translation>图片切换间隔：</translation>
    </message>
    <message>
        <source>Internet Pictures:</source>
        <translation>网络图片：</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Error : User-defined Folder size limit is 5M!</source>
        <translation>错误：自定义文件夹大小不能超过 5M！</translation>
    </message>
    <message>
        <source>Default Folder</source>
        <translation>默认文件夹</translation>
    </message>
    <message>
        <source>Local Pictures</source>
        <translation>本地图片</translation>
    </message>
    <message>
        <source>Internet Pictures</source>
        <translation>网络图片</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>2 Minutes</source>
        <translation>2 分钟</translation>
    </message>
    <message>
        <source>5 Minutes</source>
        <translation>5 分钟</translation>
    </message>
    <message>
        <source>10 Minutes</source>
        <translation>10 分钟</translation>
    </message>
    <message>
        <source>20 Minutes</source>
        <translation>20 分钟</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>60 Minutes</source>
        <translation>60 分钟</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>3 seconds</source>
        <translation>3 秒</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>5 秒</translation>
    </message>
    <message>
        <source>8 seconds</source>
        <translation>8 秒</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 秒</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Delmor_ScrollWidget</name>
    <message>
        <source>HomePage</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>DragWidget</name>
    <message>
        <source>Weather</source>
        <translation>天气</translation>
    </message>
    <message>
        <source>RSS News</source>
        <translation>RSS新闻</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>汇率</translation>
    </message>
    <message>
        <source>Phonebook</source>
        <translation>电话本</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>电台</translation>
    </message>
    <message>
        <source>News Videos</source>
        <translation>新闻视频</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>World Clock</source>
        <translation>世界时钟</translation>
    </message>
    <message>
        <source>Digit Clock</source>
        <translation>数字时钟</translation>
    </message>
    <message>
        <source>Photo Frame</source>
        <translation>相框</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>股票</translation>
    </message>
    <message>
        <source>Horoscope</source>
        <translation>星座</translation>
    </message>
    <message>
        <source>BLF</source>
        <translation>忙灯</translation>
    </message>
</context>
<context>
    <name>DropWidget</name>
    <message>
        <source>Weather</source>
        <translation>天气</translation>
    </message>
    <message>
        <source>RSS News</source>
        <translation>RSS新闻</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>汇率</translation>
    </message>
    <message>
        <source>Phonebook</source>
        <translation>电话本</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>电台</translation>
    </message>
    <message>
        <source>News Videos</source>
        <translation>新闻视频</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>World Clock</source>
        <translation>世界时钟</translation>
    </message>
    <message>
        <source>Digit Clock</source>
        <translation>数字时钟</translation>
    </message>
    <message>
        <source>Photo Frame</source>
        <translation>相框</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>股票</translation>
    </message>
    <message>
        <source>Horoscope</source>
        <translation>星座</translation>
    </message>
    <message>
        <source>BLF</source>
        <translation>忙灯</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The applet need to be loaded first.Are you sure to load the applet?</source>
        <translation>需要先加载该小部件。确定要加载吗？</translation>
    </message>
</context>
<context>
    <name>Esquin::Esquin_ConfigWidget</name>
    <message>
        <source>contactsSetting:</source>
        <translation>联系人设置：</translation>
    </message>
    <message>
        <source>LayoutSetting:</source>
        <translation>布局设置：</translation>
    </message>
    <message>
        <source>ScreenSetting:</source>
        <translation>屏幕设置：</translation>
    </message>
    <message>
        <source>TaskbarSetting:</source>
        <translation>任务栏设置：</translation>
    </message>
    <message>
        <source>ScreenSaverSetting:</source>
        <translation>屏保设置：</translation>
    </message>
    <message>
        <source>languageSetting:</source>
        <translation>语言设置：</translation>
    </message>
    <message>
        <source>widgetSetting:</source>
        <translation>小部件设置：</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
</context>
<context>
    <name>Esquin_AccountWidget</name>
    <message>
        <source>account-config</source>
        <translation>account-config</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账号</translation>
    </message>
    <message>
        <source>Account 1</source>
        <translation>账号 1</translation>
    </message>
    <message>
        <source>Account 2</source>
        <translation>账号 2</translation>
    </message>
    <message>
        <source>Account 3</source>
        <translation>账号 3</translation>
    </message>
    <message>
        <source>Account 4</source>
        <translation>账号 4</translation>
    </message>
    <message>
        <source>Account 5</source>
        <translation>账号 5</translation>
    </message>
    <message>
        <source>Account 6</source>
        <translation>账号 6</translation>
    </message>
    <message>
        <source>Account Active :</source>
        <translation>账号激活：</translation>
    </message>
    <message>
        <source>Account Name :</source>
        <translation>账号名称：</translation>
    </message>
    <message>
        <source>SIP Server :</source>
        <translation>SIP 服务器：</translation>
    </message>
    <message>
        <source>Secondary SIP Server :</source>
        <translation>备用 SIP 服务器：</translation>
    </message>
    <message>
        <source>SIP User ID :</source>
        <translation>SIP 用户 ID：</translation>
    </message>
    <message>
        <source>SIP Auth ID :</source>
        <translation>SIP 认证 ID：</translation>
    </message>
    <message>
        <source>SIP Auth Password :</source>
        <translation>SIP 认证密码：</translation>
    </message>
    <message>
        <source>Voice Mail User ID :</source>
        <translation>语音信箱用户 ID：</translation>
    </message>
    <message>
        <source>Display Name :</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>Esquin_AddInputMethodDialog</name>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Apk:</source>
        <translation>APK：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add Input Method</source>
        <translation>添加输入法</translation>
    </message>
    <message>
        <source>select apk dialog</source>
        <translation>选择 APK</translation>
    </message>
    <message>
        <source>Apk File(*.apk)</source>
        <translation>APK 文件(*.apk)</translation>
    </message>
    <message>
        <source>apk not exist,Please check!</source>
        <translation>APK 不存在，请检查！</translation>
    </message>
</context>
<context>
    <name>Esquin_AddLinkDialog</name>
    <message>
        <source>Icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>AddLink</source>
        <translation>添加链接</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>Esquin_AddMarketLinkAppDialog</name>
    <message>
        <source>Icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Application uri:</source>
        <translation>应用 URI：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add Market Application</source>
        <translation>添加市场应用</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>Esquin_AddThirdPartyAppletDialog</name>
    <message>
        <source>Detect applet in this apk, please appoint it's width and height!</source>
        <translation>此 APK 带有小部件，请指定它的宽度和高度！</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>*90 Pixel (width limit is 450px)</source>
        <translation>*90 像素（宽度上限 450 像素）</translation>
    </message>
    <message>
        <source>*68 Pixel (height limit is 204px)</source>
        <translation>*68 像素（高度上限 204 像素）</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>Esquin_AddThirdPartyDialog</name>
    <message>
        <source>Icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Apk:</source>
        <translation>APK：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add Third Party Application</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>select apk dialog</source>
        <translation>选择 APK</translation>
    </message>
    <message>
        <source>Apk File(*.apk)</source>
        <translation>APK 文件(*.apk)</translation>
    </message>
    <message>
        <source>Icon or apk not exist,Please check!</source>
        <translation>图标或 APK 不存在，请检查！</translation>
    </message>
</context>
<context>
    <name>Esquin_DragWidget</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>BlackList</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>VT Market</source>
        <translation>VT 市场</translation>
    </message>
    <message>
        <source>PNP</source>
        <translation>PNP</translation>
    </message>
    <message>
        <source>BS-IM&amp;P</source>
        <translation>BS-IM&amp;P</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>IP Location</source>
        <translation>IP 归属地</translation>
    </message>
    <message>
        <source>Lync Setup</source>
        <translation>Lync 设置</translation>
    </message>
    <message>
        <source>FileManager</source>
        <translation>文件管理</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Conf</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>FTPServer</source>
        <translation>FTP 服务器</translation>
    </message>
    <message>
        <source>MPK</source>
        <translation>MPK</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>录音机</translation>
    </message>
    <message>
        <source>Voice Mail</source>
        <translation>语音信箱</translation>
    </message>
    <message>
        <source>MPK(5X3)</source>
        <translation>MPK(5X3)</translation>
    </message>
    <message>
        <source>MPK(4X3)</source>
        <translation>MPK(4X3)</translation>
    </message>
    <message>
        <source>MPK(2X3)</source>
        <translation>MPK(2X3)</translation>
    </message>
    <message>
        <source>DigitalClock</source>
        <translation>数字时钟</translation>
    </message>
    <message>
        <source>AnalogClock</source>
        <translation>模拟时钟</translation>
    </message>
    <message>
        <source>SystemSettings(5X1)</source>
        <translation>系统设置(5X1)</translation>
    </message>
    <message>
        <source>SystemSettings(3X1)</source>
        <translation>系统设置(3X1)</translation>
    </message>
    <message>
        <source>RSSNews</source>
        <translation>RSS 新闻</translation>
    </message>
    <message>
        <source>Bookmarks(3X2)</source>
        <translation>书签(3X2)</translation>
    </message>
    <message>
        <source>WeatherForecast</source>
        <translation>天气预报</translation>
    </message>
    <message>
        <source>Account(5X3)</source>
        <translation>账号(5X3)</translation>
    </message>
    <message>
        <source>Account(5X2)</source>
        <translation>账号(5X2)</translation>
    </message>
    <message>
        <source>Account(3X2)</source>
        <translation>账号(3X2)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>Esquin_DropIcon</name>
    <message>
        <source>Right click to delete</source>
        <translation>右键单击删除</translation>
    </message>
</context>
<context>
    <name>Esquin_DropWidget</name>
    <message>
        <source>Right-click restore default</source>
        <translation>右键单击恢复默认</translation>
    </message>
    <message>
        <source>The applet need to be loaded first.Are you sure to load the applet?</source>
        <translation>需要先加载该小部件。确定要加载吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>No more room on this Home screen.</source>
        <translation>此主屏幕已没有空间。</translation>
    </message>
    <message>
        <source>Custom menu</source>
        <translation>自定义菜单</translation>
    </message>
    <message>
        <source>Menu items can’t be repeated.</source>
        <translation>菜单项不能重复。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>BlackList</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>VT Market</source>
        <translation>VT 市场</translation>
    </message>
    <message>
        <source>PNP</source>
        <translation>PNP</translation>
    </message>
    <message>
        <source>BS-IM&amp;P</source>
        <translation>BS-IM&amp;P</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>IP Location</source>
        <translation>IP 归属地</translation>
    </message>
    <message>
        <source>Lync Setup</source>
        <translation>Lync 设置</translation>
    </message>
    <message>
        <source>FileManager</source>
        <translation>文件管理</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Conf</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>FTPServer</source>
        <translation>FTP 服务器</translation>
    </message>
    <message>
        <source>MPK</source>
        <translation>MPK</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>录音机</translation>
    </message>
    <message>
        <source>Voice Mail</source>
        <translation>语音信箱</translation>
    </message>
    <message>
        <source>MPK(5X3)</source>
        <translation>MPK(5X3)</translation>
    </message>
    <message>
        <source>MPK(4X3)</source>
        <translation>MPK(4X3)</translation>
    </message>
    <message>
        <source>MPK(2X3)</source>
        <translation>MPK(2X3)</translation>
    </message>
    <message>
        <source>DigitalClock</source>
        <translation>数字时钟</translation>
    </message>
    <message>
        <source>AnalogClock</source>
        <translation>模拟时钟</translation>
    </message>
    <message>
        <source>SystemSettings(5X1)</source>
        <translation>系统设置(5X1)</translation>
    </message>
    <message>
        <source>SystemSettings(3X1)</source>
        <translation>系统设置(3X1)</translation>
    </message>
    <message>
        <source>RSSNews</source>
        <translation>RSS 新闻</translation>
    </message>
    <message>
        <source>Bookmarks(3X2)</source>
        <translation>书签(3X2)</translation>
    </message>
    <message>
        <source>WeatherForecast</source>
        <translation>天气预报</translation>
    </message>
    <message>
        <source>Account(5X3)</source>
        <translation>账号(5X3)</translation>
    </message>
    <message>
        <source>Account(5X2)</source>
        <translation>账号(5X2)</translation>
    </message>
    <message>
        <source>Account(3X2)</source>
        <translation>账号(3X2)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>Esquin_LayoutConfigWidget</name>
    <message>
        <source>Only Config SoftKey:</source>
        <translation>仅配置软键：</translation>
    </message>
    <message>
        <source>Soft key type:</source>
        <translation>软键类型：</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>两者</translation>
    </message>
    <message>
        <source>Only one</source>
        <translation>仅一个</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>Esquin_MaintenanceWidget</name>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Custom Language:</source>
        <translation>自定义语言：</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Select InputMethod:</source>
        <translation>选择输入法：</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>select a language file</source>
        <translation>选择语言文件</translation>
    </message>
    <message>
        <source>Image File(*.txt)</source>
        <translation>文本文件(*.txt)</translation>
    </message>
    <message>
        <source>Add Input Method</source>
        <translation>添加输入法</translation>
    </message>
    <message>
        <source>Input-Method Name has already exist, please change another name!</source>
        <translation>输入法名称已存在，请换一个名称！</translation>
    </message>
    <message>
        <source>Apk parse error or Input-Method already exists, please check!</source>
        <translation>APK 解析错误或输入法已存在，请检查！</translation>
    </message>
    <message>
        <source>Android Keyboard(AOSP)</source>
        <translation>Android 键盘 (AOSP)</translation>
    </message>
    <message>
        <source>Google Pinyin IME</source>
        <translation>谷歌拼音输入法</translation>
    </message>
</context>
<context>
    <name>Esquin_Menu</name>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Property:</source>
        <translation>属性：</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>icon-animation:</source>
        <translation>图标动画：</translation>
    </message>
    <message>
        <source>display-name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>other:</source>
        <translation>其他：</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>zoomin</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>zoomax</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>config-file:</source>
        <translation>配置文件：</translation>
    </message>
    <message>
        <source>type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>zylapp</source>
        <translation>应用框架</translation>
    </message>
    <message>
        <source>arg:</source>
        <translation>参数：</translation>
    </message>
    <message>
        <source>Boot:</source>
        <translation>开机启动：</translation>
    </message>
    <message>
        <source>Not boot</source>
        <translation>不启动</translation>
    </message>
    <message>
        <source>Boot</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Boot after network connection</source>
        <translation>联网后启动</translation>
    </message>
    <message>
        <source>Disable Home Button:</source>
        <translation>禁用主页键：</translation>
    </message>
    <message>
        <source>addFolder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>add3rdApp</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>AddFolder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>Hide main app</source>
        <translation>隐藏主要应用</translation>
    </message>
    <message>
        <source>Hide main app may cause system instability</source>
        <translation>隐藏主要应用可能导致系统不稳定</translation>
    </message>
    <message>
        <source>Operation Error</source>
        <translation>操作错误</translation>
    </message>
    <message>
        <source>Can not move applet in to Folder,Place on top.</source>
        <translation>不能把小部件移入文件夹，请放在顶层。</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>/home</source>
        <translation>/home</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Add Third Party Application</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>Add Third-Party Application</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>apk not supported or parse error, please contact with us to help resolve this problem.</source>
        <translation>不支持此 APK 或解析出错，请联系我们协助解决。</translation>
    </message>
    <message>
        <source>The APK file cannot be copied into the package.</source>
        <translation>无法把 APK 文件复制到包中。</translation>
    </message>
    <message>
        <source>An application is being added. Please wait until it has been added.</source>
        <translation>正在添加应用，请等添加完成。</translation>
    </message>
    <message>
        <source>the import of an application</source>
        <translation>应用导入</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>BlackList</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>VT Market</source>
        <translation>VT 市场</translation>
    </message>
    <message>
        <source>PNP</source>
        <translation>PNP</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>IP Location</source>
        <translation>IP 归属地</translation>
    </message>
    <message>
        <source>Lync Setup</source>
        <translation>Lync 设置</translation>
    </message>
    <message>
        <source>FileManager</source>
        <translation>文件管理</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Conf</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>FTPServer</source>
        <translation>FTP 服务器</translation>
    </message>
    <message>
        <source>MPK</source>
        <translation>MPK</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>录音机</translation>
    </message>
    <message>
        <source>Voice Mail</source>
        <translation>语音信箱</translation>
    </message>
    <message>
        <source>DigitalClock applet</source>
        <translation>数字时钟 小部件</translation>
    </message>
    <message>
        <source>AnalogClock applet</source>
        <translation>模拟时钟 小部件</translation>
    </message>
    <message>
        <source>Calendar applet</source>
        <translation>日历小部件</translation>
    </message>
    <message>
        <source>Music applet</source>
        <translation>音乐小部件</translation>
    </message>
    <message>
        <source>SystemSettings(5X1) applet</source>
        <translation>系统设置(5X1) 小部件</translation>
    </message>
    <message>
        <source>SystemSettings(3X1) applet</source>
        <translation>系统设置(3X1) 小部件</translation>
    </message>
    <message>
        <source>RSSNews applet</source>
        <translation>RSS 新闻 小部件</translation>
    </message>
    <message>
        <source>Bookmarks(3X2) applet</source>
        <translation>书签(3X2) 小部件</translation>
    </message>
    <message>
        <source>WeatherForecast applet</source>
        <translation>天气预报 小部件</translation>
    </message>
    <message>
        <source>Account(Fixed) applet</source>
        <translation>账号(固定) 小部件</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>BS-IM&amp;P</source>
        <translation>BS-IM&amp;P</translation>
    </message>
    <message>
        <source>MPK(5X3) applet</source>
        <translation>MPK(5X3) 小部件</translation>
    </message>
    <message>
        <source>MPK(4X3) applet</source>
        <translation>MPK(4X3) 小部件</translation>
    </message>
    <message>
        <source>MPK(2X3) applet</source>
        <translation>MPK(2X3) 小部件</translation>
    </message>
    <message>
        <source>Account(5X3) applet</source>
        <translation>账号(5X3) 小部件</translation>
    </message>
    <message>
        <source>Account(5X2) applet</source>
        <translation>账号(5X2) 小部件</translation>
    </message>
    <message>
        <source>Account(3X2) applet</source>
        <translation>账号(3X2) 小部件</translation>
    </message>
    <message>
        <source>MPK(5X3)</source>
        <translation>MPK(5X3)</translation>
    </message>
    <message>
        <source>MPK(4X3)</source>
        <translation>MPK(4X3)</translation>
    </message>
    <message>
        <source>MPK(2X3)</source>
        <translation>MPK(2X3)</translation>
    </message>
    <message>
        <source>Account(5X3)</source>
        <translation>账号(5X3)</translation>
    </message>
    <message>
        <source>Account(5X2)</source>
        <translation>账号(5X2)</translation>
    </message>
    <message>
        <source>Account(3X2)</source>
        <translation>账号(3X2)</translation>
    </message>
    <message>
        <source>DigitalClock</source>
        <translation>数字时钟</translation>
    </message>
    <message>
        <source>AnalogClock</source>
        <translation>模拟时钟</translation>
    </message>
    <message>
        <source>SystemSettings(5X1)</source>
        <translation>系统设置(5X1)</translation>
    </message>
    <message>
        <source>SystemSettings(3X1)</source>
        <translation>系统设置(3X1)</translation>
    </message>
    <message>
        <source>RSSNews</source>
        <translation>RSS 新闻</translation>
    </message>
    <message>
        <source>Bookmarks(3X2)</source>
        <translation>书签(3X2)</translation>
    </message>
    <message>
        <source>WeatherForecast</source>
        <translation>天气预报</translation>
    </message>
    <message>
        <source>Account(Fixed)</source>
        <translation>账号(固定)</translation>
    </message>
    <message>
        <source>tools</source>
        <translation>工具</translation>
    </message>
</context>
<context>
    <name>Esquin_OtherSettingWidget</name>
    <message>
        <source>Dial dtmf softkey size:</source>
        <translation>拨号 DTMF 软键大小：</translation>
    </message>
    <message>
        <source>Dial dtmf softkey color:</source>
        <translation>拨号 DTMF 软键颜色：</translation>
    </message>
    <message>
        <source>Soft key type:</source>
        <translation>软键类型：</translation>
    </message>
    <message>
        <source>IPAddress Visible:</source>
        <translation>显示 IP 地址：</translation>
    </message>
    <message>
        <source>Choose the type to edit</source>
        <translation>选择要编辑的类型</translation>
    </message>
    <message>
        <source>wifi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>bluetooth</source>
        <translation>蓝牙</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>dnd</source>
        <translation>免打扰</translation>
    </message>
    <message>
        <source>lockscreen</source>
        <translation>锁屏</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>两者</translation>
    </message>
    <message>
        <source>Only one</source>
        <translation>仅一个</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Five Setting Control applet.</source>
        <translation>五项设置控制小部件。</translation>
    </message>
    <message>
        <source>Widget Setting: items should not be duplicate, change will not effect, please corrent it.</source>
        <translation>小部件设置：项目不能重复，更改不会生效，请更正。</translation>
    </message>
</context>
<context>
    <name>Esquin_PanelWidget</name>
    <message>
        <source>Add Icon</source>
        <translation>添加图标</translation>
    </message>
    <message>
        <source>Add Widget</source>
        <translation>添加小部件</translation>
    </message>
</context>
<context>
    <name>Esquin_PhonebookWidget</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Display LDAP Contacts:</source>
        <translation>显示 LDAP 联系人：</translation>
    </message>
    <message>
        <source>Display Local CallHistory:</source>
        <translation>显示本地通话记录：</translation>
    </message>
    <message>
        <source>BS CallLog Interval:</source>
        <translation>BS 通话记录间隔：</translation>
    </message>
    <message>
        <source>ICE Contacts:</source>
        <translation>紧急联系人：</translation>
    </message>
    <message>
        <source>Download Mode:</source>
        <translation>下载模式：</translation>
    </message>
    <message>
        <source>Download Server:</source>
        <translation>下载服务器：</translation>
    </message>
    <message>
        <source>Replace Duplicate Items:</source>
        <translation>替换重复项：</translation>
    </message>
    <message>
        <source>Clear The Old List:</source>
        <translation>清除旧列表：</translation>
    </message>
    <message>
        <source>File Encoding:</source>
        <translation>文件编码：</translation>
    </message>
    <message>
        <source>Interval times(hour):</source>
        <translation>间隔时间（小时）：</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>文件类型：</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>LDAP and CallLog</source>
        <translation>LDAP 和通话记录</translation>
    </message>
    <message>
        <source>TFTP</source>
        <translation>TFTP</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>2 hour</source>
        <translation>2 小时</translation>
    </message>
    <message>
        <source>4 hour</source>
        <translation>4 小时</translation>
    </message>
    <message>
        <source>6 hour</source>
        <translation>6 小时</translation>
    </message>
    <message>
        <source>8 hour</source>
        <translation>8 小时</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12 小时</translation>
    </message>
    <message>
        <source>Add ice contact</source>
        <translation>添加紧急联系人</translation>
    </message>
    <message>
        <source>The ice contacts can't be repeated</source>
        <translation>紧急联系人不能重复</translation>
    </message>
    <message>
        <source>The ice contacts can't contain a comma</source>
        <translation>紧急联系人不能包含逗号</translation>
    </message>
    <message>
        <source>The ice list is full: it keeps at most %1 contacts of %2 KB in all</source>
        <translation>紧急联系人列表已满：最多保存 %1 个联系人，共 %2 KB</translation>
    </message>
</context>
<context>
    <name>Esquin_ScreenConfig</name>
    <message>
        <source>UP</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Disable change paper:</source>
        <translation>禁止更换壁纸：</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Right click to delete</source>
        <translation>右键单击删除</translation>
    </message>
    <message>
        <source>The default picture should not be removed.</source>
        <translation>默认图片不能删除。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Whether you want to permanently delete the pictures? This operation will not be restored.</source>
        <translation>是否永久删除这些图片？此操作无法恢复。</translation>
    </message>
    <message>
        <source>The picture has been processed and the actual effect may displays differently from the original one.</source>
        <translation>图片已经过处理，实际效果可能与原图不同。</translation>
    </message>
    <message>
        <source>Please select the recommended size of the picture as if possible.</source>
        <translation>请尽量选择推荐尺寸的图片。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Select an image. Recommended dimension: 960*800. Recommended size: less than 500K.</source>
        <translation>选择一张图片。推荐尺寸：960*800。推荐大小：小于 500K。</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>图片文件 (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Recommended size: %1 x %2 pixels.</source>
        <translation>推荐尺寸：%1 x %2 像素。</translation>
    </message>
    <message>
        <source>%1 is no picture that the phone can show (PNG, JPEG, BMP or GIF). Nothing was added.</source>
        <translation>%1 不是话机能够显示的图片（PNG、JPEG、BMP 或 GIF），未添加任何内容。</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels. A picture may be at most %4 x %4 pixels. Nothing was added.</source>
        <translation>%1 为 %2 x %3 像素，图片最大为 %4 x %4 像素，未添加任何内容。</translation>
    </message>
</context>
<context>
    <name>Esquin_ScreensaverWidget</name>
    <message>
        <source>Screen Saver:</source>
        <translation>屏保：</translation>
    </message>
    <message>
        <source>Screen Saver Timeout:</source>
        <translation>屏保超时：</translation>
    </message>
    <message>
        <source>LCD Auto Power Off Time:</source>
        <translation>LCD 自动关闭时间：</translation>
    </message>
    <message>
        <source>Local Pictures:</source>
        <translation>本地图片：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Interval Between Every Two Pictures:</source>
        <translation>图片切换间隔：</translation>
    </message>
    <message>
        <source>Landscape screen:</source>
        <translation>横屏：</translation>
    </message>
    <message>
        <source>Internet Pictures:</source>
        <translation>网络图片：</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开目录</translation>
    </message>
    <message>
        <source>Error : User-defined Folder size limit is 5M!</source>
        <translation>错误：自定义文件夹大小上限为 5M！</translation>
    </message>
    <message>
        <source>Default Folder</source>
        <translation>默认文件夹</translation>
    </message>
    <message>
        <source>Local Pictures</source>
        <translation>本地图片</translation>
    </message>
    <message>
        <source>Internet Pictures</source>
        <translation>网络图片</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>15 秒</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 秒</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>2 Minutes</source>
        <translation>2 分钟</translation>
    </message>
    <message>
        <source>5 Minutes</source>
        <translation>5 分钟</translation>
    </message>
    <message>
        <source>10 Minutes</source>
        <translation>10 分钟</translation>
    </message>
    <message>
        <source>20 Minutes</source>
        <translation>20 分钟</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>60 Minutes</source>
        <translation>60 分钟</translation>
    </message>
    <message>
        <source>3 seconds</source>
        <translation>3 秒</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>5 秒</translation>
    </message>
    <message>
        <source>8 seconds</source>
        <translation>8 秒</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 秒</translation>
    </message>
    <message>
        <source>The folder "%1" cannot be used for the pictures. Please choose a folder with Browse.</source>
        <translation>文件夹“%1”不能用于图片，请用“浏览”选择文件夹。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Esquin_ScrollWidget</name>
    <message>
        <source>HomePage</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>Esquin_TaskBarSettingWidget</name>
    <message>
        <source>The number of quick buttons on taskbar</source>
        <translation>任务栏快捷按钮数量</translation>
    </message>
    <message>
        <source>Taskbar Setting: items should not be duplicate, change will not effect, please corrent it.</source>
        <translation>任务栏设置：项目不能重复，更改不会生效，请更正。</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>蓝牙</translation>
    </message>
    <message>
        <source>DND</source>
        <translation>免打扰</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>ScreenOff</source>
        <translation>关屏</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
</context>
<context>
    <name>Fenzic::Fenzic_ConfigWidget</name>
    <message>
        <source>contactsSetting:</source>
        <translation>联系人设置：</translation>
    </message>
    <message>
        <source>LayoutSetting:</source>
        <translation>布局设置：</translation>
    </message>
    <message>
        <source>ScreenSetting:</source>
        <translation>屏幕设置：</translation>
    </message>
    <message>
        <source>TaskbarSetting:</source>
        <translation>任务栏设置：</translation>
    </message>
    <message>
        <source>ScreenSaverSetting:</source>
        <translation>屏保设置：</translation>
    </message>
    <message>
        <source>languageSetting:</source>
        <translation>语言设置：</translation>
    </message>
    <message>
        <source>widgetSetting:</source>
        <translation>小部件设置：</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
</context>
<context>
    <name>Fenzic_AccountWidget</name>
    <message>
        <source>account-config</source>
        <translation>account-config</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账号</translation>
    </message>
    <message>
        <source>Account 1</source>
        <translation>账号 1</translation>
    </message>
    <message>
        <source>Account 2</source>
        <translation>账号 2</translation>
    </message>
    <message>
        <source>Account 3</source>
        <translation>账号 3</translation>
    </message>
    <message>
        <source>Account 4</source>
        <translation>账号 4</translation>
    </message>
    <message>
        <source>Account 5</source>
        <translation>账号 5</translation>
    </message>
    <message>
        <source>Account 6</source>
        <translation>账号 6</translation>
    </message>
    <message>
        <source>Account Active :</source>
        <translation>账号激活：</translation>
    </message>
    <message>
        <source>Account Name :</source>
        <translation>账号名称：</translation>
    </message>
    <message>
        <source>SIP Server :</source>
        <translation>SIP 服务器：</translation>
    </message>
    <message>
        <source>Secondary SIP Server :</source>
        <translation>备用 SIP 服务器：</translation>
    </message>
    <message>
        <source>SIP User ID :</source>
        <translation>SIP 用户 ID：</translation>
    </message>
    <message>
        <source>User-ID :</source>
        <translation>用户 ID：</translation>
    </message>
    <message>
        <source>SIP Auth ID :</source>
        <translation>SIP 认证 ID：</translation>
    </message>
    <message>
        <source>SIP Auth Password :</source>
        <translation>SIP 认证密码：</translation>
    </message>
    <message>
        <source>Voice Mail User ID :</source>
        <translation>语音信箱用户 ID：</translation>
    </message>
    <message>
        <source>Display Name :</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>Fenzic_AddInputMethodDialog</name>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Apk:</source>
        <translation>APK：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add Input Method</source>
        <translation>添加输入法</translation>
    </message>
    <message>
        <source>select apk dialog</source>
        <translation>选择 APK</translation>
    </message>
    <message>
        <source>Apk File(*.apk)</source>
        <translation>APK 文件(*.apk)</translation>
    </message>
    <message>
        <source>apk not exist,Please check!</source>
        <translation>APK 不存在，请检查！</translation>
    </message>
</context>
<context>
    <name>Fenzic_AddLinkDialog</name>
    <message>
        <source>Icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>AddLink</source>
        <translation>添加链接</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>Fenzic_AddMarketLinkAppDialog</name>
    <message>
        <source>Icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Application uri:</source>
        <translation>应用 URI：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add Market Application</source>
        <translation>添加市场应用</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>Fenzic_AddThirdPartyAppletDialog</name>
    <message>
        <source>Detect applet in this apk, please appoint it's width and height!</source>
        <translation>此 APK 带有小部件，请指定它的宽度和高度！</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>*90 Pixel (width limit is 450px)</source>
        <translation>*90 像素（宽度上限 450 像素）</translation>
    </message>
    <message>
        <source>*68 Pixel (height limit is 204px)</source>
        <translation>*68 像素（高度上限 204 像素）</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>Fenzic_AddThirdPartyDialog</name>
    <message>
        <source>Icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Apk:</source>
        <translation>APK：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add Third Party Application</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>select apk dialog</source>
        <translation>选择 APK</translation>
    </message>
    <message>
        <source>Apk File(*.apk)</source>
        <translation>APK 文件(*.apk)</translation>
    </message>
    <message>
        <source>Icon or apk not exist,Please check!</source>
        <translation>图标或 APK 不存在，请检查！</translation>
    </message>
</context>
<context>
    <name>Fenzic_DragWidget</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>BlackList</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>VT Market</source>
        <translation>VT 市场</translation>
    </message>
    <message>
        <source>PNP</source>
        <translation>PNP</translation>
    </message>
    <message>
        <source>BS-IM&amp;P</source>
        <translation>BS-IM&amp;P</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>IP Location</source>
        <translation>IP 归属地</translation>
    </message>
    <message>
        <source>Lync Setup</source>
        <translation>Lync 设置</translation>
    </message>
    <message>
        <source>FileManager</source>
        <translation>文件管理</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Conf</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>FTPServer</source>
        <translation>FTP 服务器</translation>
    </message>
    <message>
        <source>MPK</source>
        <translation>MPK</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>录音机</translation>
    </message>
    <message>
        <source>Voice Mail</source>
        <translation>语音信箱</translation>
    </message>
    <message>
        <source>MPK(3X4)</source>
        <translation>MPK(3X4)</translation>
    </message>
    <message>
        <source>MPK(2X4)</source>
        <translation>MPK(2X4)</translation>
    </message>
    <message>
        <source>MPK(4X4)</source>
        <translation>MPK(4X4)</translation>
    </message>
    <message>
        <source>DigitalClock</source>
        <translation>数字时钟</translation>
    </message>
    <message>
        <source>AnalogClock</source>
        <translation>模拟时钟</translation>
    </message>
    <message>
        <source>SystemSettings(5X1)</source>
        <translation>系统设置(5X1)</translation>
    </message>
    <message>
        <source>SystemSettings(3X1)</source>
        <translation>系统设置(3X1)</translation>
    </message>
    <message>
        <source>RSSNews</source>
        <translation>RSS 新闻</translation>
    </message>
    <message>
        <source>PhoneWidget</source>
        <translation>电话小部件</translation>
    </message>
    <message>
        <source>Bookmarks(2X2)</source>
        <translation>书签(2X2)</translation>
    </message>
    <message>
        <source>WeatherForecast</source>
        <translation>天气预报</translation>
    </message>
    <message>
        <source>Account(4X3)</source>
        <translation>账号(4X3)</translation>
    </message>
    <message>
        <source>Account(4X2)</source>
        <translation>账号(4X2)</translation>
    </message>
    <message>
        <source>Account(2X2)</source>
        <translation>账号(2X2)</translation>
    </message>
    <message>
        <source>Account(Fixed)</source>
        <translation>账号(固定)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>Fenzic_DropIcon</name>
    <message>
        <source>Right click to delete</source>
        <translation>右键单击删除</translation>
    </message>
</context>
<context>
    <name>Fenzic_DropWidget</name>
    <message>
        <source>Right-click restore default</source>
        <translation>右键单击恢复默认</translation>
    </message>
    <message>
        <source>The applet need to be loaded first.Are you sure to load the applet?</source>
        <translation>需要先加载该小部件。确定要加载吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>No more room on this Home screen.</source>
        <translation>此主屏幕已没有空间。</translation>
    </message>
    <message>
        <source>Custom menu</source>
        <translation>自定义菜单</translation>
    </message>
    <message>
        <source>Menu items can’t be repeated.</source>
        <translation>菜单项不能重复。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>BlackList</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>VT Market</source>
        <translation>VT 市场</translation>
    </message>
    <message>
        <source>PNP</source>
        <translation>PNP</translation>
    </message>
    <message>
        <source>BS-IM&amp;P</source>
        <translation>BS-IM&amp;P</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>IP Location</source>
        <translation>IP 归属地</translation>
    </message>
    <message>
        <source>Lync Setup</source>
        <translation>Lync 设置</translation>
    </message>
    <message>
        <source>FileManager</source>
        <translation>文件管理</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Conf</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>FTPServer</source>
        <translation>FTP 服务器</translation>
    </message>
    <message>
        <source>MPK</source>
        <translation>MPK</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>录音机</translation>
    </message>
    <message>
        <source>Voice Mail</source>
        <translation>语音信箱</translation>
    </message>
    <message>
        <source>MPK(3X4)</source>
        <translation>MPK(3X4)</translation>
    </message>
    <message>
        <source>MPK(2X4)</source>
        <translation>MPK(2X4)</translation>
    </message>
    <message>
        <source>MPK(4X4)</source>
        <translation>MPK(4X4)</translation>
    </message>
    <message>
        <source>DigitalClock</source>
        <translation>数字时钟</translation>
    </message>
    <message>
        <source>AnalogClock</source>
        <translation>模拟时钟</translation>
    </message>
    <message>
        <source>SystemSettings(5X1)</source>
        <translation>系统设置(5X1)</translation>
    </message>
    <message>
        <source>SystemSettings(3X1)</source>
        <translation>系统设置(3X1)</translation>
    </message>
    <message>
        <source>RSSNews</source>
        <translation>RSS 新闻</translation>
    </message>
    <message>
        <source>PhoneWidget</source>
        <translation>电话小部件</translation>
    </message>
    <message>
        <source>Bookmarks(2X2)</source>
        <translation>书签(2X2)</translation>
    </message>
    <message>
        <source>WeatherForecast</source>
        <translation>天气预报</translation>
    </message>
    <message>
        <source>Account(4X3)</source>
        <translation>账号(4X3)</translation>
    </message>
    <message>
        <source>Account(4X2)</source>
        <translation>账号(4X2)</translation>
    </message>
    <message>
        <source>Account(2X2)</source>
        <translation>账号(2X2)</translation>
    </message>
    <message>
        <source>Account(Fixed)</source>
        <translation>账号(固定)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>Fenzic_LayoutConfigWidget</name>
    <message>
        <source>Only Config SoftKey:</source>
        <translation>仅配置软键：</translation>
    </message>
    <message>
        <source>Soft key type:</source>
        <translation>软键类型：</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Only one</source>
        <translation>仅一个</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>两者</translation>
    </message>
</context>
<context>
    <name>Fenzic_MaintenanceWidget</name>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Custom Language:</source>
        <translation>自定义语言：</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Select InputMethod:</source>
        <translation>选择输入法：</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>select a language file</source>
        <translation>选择语言文件</translation>
    </message>
    <message>
        <source>Image File(*.txt)</source>
        <translation>文本文件(*.txt)</translation>
    </message>
    <message>
        <source>Add Input Method</source>
        <translation>添加输入法</translation>
    </message>
    <message>
        <source>Input-Method Name has already exist, please change another name!</source>
        <translation>输入法名称已存在，请换一个名称！</translation>
    </message>
    <message>
        <source>Apk parse error or Input-Method already exists, please check!</source>
        <translation>APK 解析错误或输入法已存在，请检查！</translation>
    </message>
    <message>
        <source>Android Keyboard(AOSP)</source>
        <translation>Android 键盘 (AOSP)</translation>
    </message>
    <message>
        <source>Google Pinyin IME</source>
        <translation>谷歌拼音输入法</translation>
    </message>
</context>
<context>
    <name>Fenzic_Menu</name>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Property:</source>
        <translation>属性：</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>icon-animation:</source>
        <translation>图标动画：</translation>
    </message>
    <message>
        <source>display-name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>other:</source>
        <translation>其他：</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>zoomin</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>zoomax</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>config-file:</source>
        <translation>配置文件：</translation>
    </message>
    <message>
        <source>type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>zylapp</source>
        <translation>应用框架</translation>
    </message>
    <message>
        <source>arg:</source>
        <translation>参数：</translation>
    </message>
    <message>
        <source>Boot:</source>
        <translation>开机启动：</translation>
    </message>
    <message>
        <source>Not boot</source>
        <translation>不启动</translation>
    </message>
    <message>
        <source>Boot</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Boot after network connection</source>
        <translation>联网后启动</translation>
    </message>
    <message>
        <source>Disable Home Button:</source>
        <translation>禁用主页键：</translation>
    </message>
    <message>
        <source>addFolder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>add3rdApp</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>AddFolder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>Hide main app</source>
        <translation>隐藏主要应用</translation>
    </message>
    <message>
        <source>Hide main app may cause system instability</source>
        <translation>隐藏主要应用可能导致系统不稳定</translation>
    </message>
    <message>
        <source>Operation Error</source>
        <translation>操作错误</translation>
    </message>
    <message>
        <source>Can not move applet in to Folder,Place on top.</source>
        <translation>不能把小部件移入文件夹，请放在顶层。</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>/home</source>
        <translation>/home</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>BlackList</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>VT Market</source>
        <translation>VT 市场</translation>
    </message>
    <message>
        <source>PNP</source>
        <translation>PNP</translation>
    </message>
    <message>
        <source>BS-IM&amp;P</source>
        <translation>BS-IM&amp;P</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>IP Location</source>
        <translation>IP 归属地</translation>
    </message>
    <message>
        <source>Lync Setup</source>
        <translation>Lync 设置</translation>
    </message>
    <message>
        <source>FileManager</source>
        <translation>文件管理</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Conf</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>FTPServer</source>
        <translation>FTP 服务器</translation>
    </message>
    <message>
        <source>MPK</source>
        <translation>MPK</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>录音机</translation>
    </message>
    <message>
        <source>Voice Mail</source>
        <translation>语音信箱</translation>
    </message>
    <message>
        <source>MPK(4X4) applet</source>
        <translation>MPK(4X4) 小部件</translation>
    </message>
    <message>
        <source>MPK(3X4) applet</source>
        <translation>MPK(3X4) 小部件</translation>
    </message>
    <message>
        <source>MPK(2X4) applet</source>
        <translation>MPK(2X4) 小部件</translation>
    </message>
    <message>
        <source>DigitalClock applet</source>
        <translation>数字时钟 小部件</translation>
    </message>
    <message>
        <source>AnalogClock applet</source>
        <translation>模拟时钟 小部件</translation>
    </message>
    <message>
        <source>Calendar applet</source>
        <translation>日历小部件</translation>
    </message>
    <message>
        <source>Music applet</source>
        <translation>音乐小部件</translation>
    </message>
    <message>
        <source>SystemSettings(5X1) applet</source>
        <translation>系统设置(5X1) 小部件</translation>
    </message>
    <message>
        <source>SystemSettings(3X1) applet</source>
        <translation>系统设置(3X1) 小部件</translation>
    </message>
    <message>
        <source>RSSNews applet</source>
        <translation>RSS 新闻 小部件</translation>
    </message>
    <message>
        <source>PhoneWidget applet</source>
        <translation>电话 小部件</translation>
    </message>
    <message>
        <source>Bookmarks(2X2) applet</source>
        <translation>书签(2X2) 小部件</translation>
    </message>
    <message>
        <source>WeatherForecast applet</source>
        <translation>天气预报 小部件</translation>
    </message>
    <message>
        <source>Account(Fixed) applet</source>
        <translation>账号(固定) 小部件</translation>
    </message>
    <message>
        <source>Account(4X3) applet</source>
        <translation>账号(4X3) 小部件</translation>
    </message>
    <message>
        <source>Account(4X2) applet</source>
        <translation>账号(4X2) 小部件</translation>
    </message>
    <message>
        <source>Account(2X2) applet</source>
        <translation>账号(2X2) 小部件</translation>
    </message>
    <message>
        <source>tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Add Third Party Application</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>Add Third-Party Application</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>apk not supported or parse error, please contact with us to help resolve this problem.</source>
        <translation>不支持此 APK 或解析出错，请联系我们协助解决。</translation>
    </message>
    <message>
        <source>The APK file cannot be copied into the package.</source>
        <translation>无法把 APK 文件复制到包中。</translation>
    </message>
    <message>
        <source>An application is being added. Please wait until it has been added.</source>
        <translation>正在添加应用，请等添加完成。</translation>
    </message>
    <message>
        <source>the import of an application</source>
        <translation>应用导入</translation>
    </message>
</context>
<context>
    <name>Fenzic_OtherSettingWidget</name>
    <message>
        <source>Dial dtmf softkey size:</source>
        <translation>拨号 DTMF 软键大小：</translation>
    </message>
    <message>
        <source>Dial dtmf softkey color:</source>
        <translation>拨号 DTMF 软键颜色：</translation>
    </message>
    <message>
        <source>Soft key type:</source>
        <translation>软键类型：</translation>
    </message>
    <message>
        <source>IPAddress Visible:</source>
        <translation>显示 IP 地址：</translation>
    </message>
    <message>
        <source>Choose the type to edit</source>
        <translation>选择要编辑的类型</translation>
    </message>
    <message>
        <source>Widget setting: items should not be duplicate, change will not effect, please corrent it.</source>
        <translation>小部件设置：项目不能重复，更改不会生效，请更正。</translation>
    </message>
    <message>
        <source>wifi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>bluetooth</source>
        <translation>蓝牙</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>dnd</source>
        <translation>免打扰</translation>
    </message>
    <message>
        <source>lockscreen</source>
        <translation>锁屏</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>两者</translation>
    </message>
    <message>
        <source>Only one</source>
        <translation>仅一个</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Five Setting Control applet.</source>
        <translation>五项设置控制小部件。</translation>
    </message>
</context>
<context>
    <name>Fenzic_PanelWidget</name>
    <message>
        <source>Add Icon</source>
        <translation>添加图标</translation>
    </message>
    <message>
        <source>Add Widget</source>
        <translation>添加小部件</translation>
    </message>
</context>
<context>
    <name>Fenzic_PhonebookWidget</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Display LDAP Contacts:</source>
        <translation>显示 LDAP 联系人：</translation>
    </message>
    <message>
        <source>Display Local CallHistory:</source>
        <translation>显示本地通话记录：</translation>
    </message>
    <message>
        <source>BS CallLog Interval:</source>
        <translation>BS 通话记录间隔：</translation>
    </message>
    <message>
        <source>ICE Contacts:</source>
        <translation>紧急联系人：</translation>
    </message>
    <message>
        <source>Download Mode:</source>
        <translation>下载模式：</translation>
    </message>
    <message>
        <source>Download Server:</source>
        <translation>下载服务器：</translation>
    </message>
    <message>
        <source>Replace Duplicate Items:</source>
        <translation>替换重复项：</translation>
    </message>
    <message>
        <source>Clear The Old List:</source>
        <translation>清除旧列表：</translation>
    </message>
    <message>
        <source>File Encoding:</source>
        <translation>文件编码：</translation>
    </message>
    <message>
        <source>Interval times(hour):</source>
        <translation>间隔时间（小时）：</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>文件类型：</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>LDAP and CallLog</source>
        <translation>LDAP 和通话记录</translation>
    </message>
    <message>
        <source>TFTP</source>
        <translation>TFTP</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>2 hour</source>
        <translation>2 小时</translation>
    </message>
    <message>
        <source>4 hour</source>
        <translation>4 小时</translation>
    </message>
    <message>
        <source>6 hour</source>
        <translation>6 小时</translation>
    </message>
    <message>
        <source>8 hour</source>
        <translation>8 小时</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12 小时</translation>
    </message>
    <message>
        <source>Add ice contact</source>
        <translation>添加紧急联系人</translation>
    </message>
    <message>
        <source>The ice contacts can't be repeated</source>
        <translation>紧急联系人不能重复</translation>
    </message>
    <message>
        <source>The ice contacts can't contain a comma</source>
        <translation>紧急联系人不能包含逗号</translation>
    </message>
    <message>
        <source>The ice list is full: it keeps at most %1 contacts of %2 KB in all</source>
        <translation>紧急联系人列表已满：最多保存 %1 个联系人，共 %2 KB</translation>
    </message>
</context>
<context>
    <name>Fenzic_ScreenConfig</name>
    <message>
        <source>UP</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Disable change paper:</source>
        <translation>禁止更换壁纸：</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Right click to delete</source>
        <translation>右键单击删除</translation>
    </message>
    <message>
        <source>The default picture should not be removed.</source>
        <translation>默认图片不能删除。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Whether you want to permanently delete the pictures? This operation will not be restored.</source>
        <translation>是否永久删除这些图片？此操作无法恢复。</translation>
    </message>
    <message>
        <source>The picture has been processed and the actual effect may displays differently from the original one.</source>
        <translation>图片已经过处理，实际效果可能与原图不同。</translation>
    </message>
    <message>
        <source>Please select the recommended size of the picture as if possible.</source>
        <translation>请尽量选择推荐尺寸的图片。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Select an image. Recommended dimension: 1920*1080. Recommended size: less than 500K.</source>
        <translation>选择一张图片。推荐尺寸：1920*1080。推荐大小：小于 500K。</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>图片文件 (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Recommended size: %1 x %2 pixels.</source>
        <translation>推荐尺寸：%1 x %2 像素。</translation>
    </message>
    <message>
        <source>%1 is no picture that the phone can show (PNG, JPEG, BMP or GIF). Nothing was added.</source>
        <translation>%1 不是话机能够显示的图片（PNG、JPEG、BMP 或 GIF），未添加任何内容。</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels. A picture may be at most %4 x %4 pixels. Nothing was added.</source>
        <translation>%1 为 %2 x %3 像素，图片最大为 %4 x %4 像素，未添加任何内容。</translation>
    </message>
</context>
<context>
    <name>Fenzic_ScreensaverWidget</name>
    <message>
        <source>Screen Saver:</source>
        <translation>屏保：</translation>
    </message>
    <message>
        <source>Screen Saver Timeout:</source>
        <translation>屏保超时：</translation>
    </message>
    <message>
        <source>LCD Auto Power Off Time:</source>
        <translation>LCD 自动关闭时间：</translation>
    </message>
    <message>
        <source>Local Pictures:</source>
        <translation>本地图片：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Interval Between Every Two Pictures:</source>
        <translation>图片切换间隔：</translation>
    </message>
    <message>
        <source>Landscape screen:</source>
        <translation>横屏：</translation>
    </message>
    <message>
        <source>Internet Pictures:</source>
        <translation>网络图片：</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开目录</translation>
    </message>
    <message>
        <source>Error : User-defined Folder size limit is 5M!</source>
        <translation>错误：自定义文件夹大小上限为 5M！</translation>
    </message>
    <message>
        <source>Default Folder</source>
        <translation>默认文件夹</translation>
    </message>
    <message>
        <source>Local Pictures</source>
        <translation>本地图片</translation>
    </message>
    <message>
        <source>Internet Pictures</source>
        <translation>网络图片</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>15 秒</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 秒</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>2 Minutes</source>
        <translation>2 分钟</translation>
    </message>
    <message>
        <source>5 Minutes</source>
        <translation>5 分钟</translation>
    </message>
    <message>
        <source>10 Minutes</source>
        <translation>10 分钟</translation>
    </message>
    <message>
        <source>20 Minutes</source>
        <translation>20 分钟</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>60 Minutes</source>
        <translation>60 分钟</translation>
    </message>
    <message>
        <source>3 seconds</source>
        <translation>3 秒</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>5 秒</translation>
    </message>
    <message>
        <source>8 seconds</source>
        <translation>8 秒</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 秒</translation>
    </message>
    <message>
        <source>The folder "%1" cannot be used for the pictures. Please choose a folder with Browse.</source>
        <translation>文件夹“%1”不能用于图片，请用“浏览”选择文件夹。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Fenzic_ScrollWidget</name>
    <message>
        <source>HomePage</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>Fenzic_TaskBarSettingWidget</name>
    <message>
        <source>The number of quick buttons on taskbar</source>
        <translation>任务栏快捷按钮数量</translation>
    </message>
    <message>
        <source>Taskbar Setting: items should not be duplicate, change will not effect, please corrent it.</source>
        <translation>任务栏设置：项目不能重复，更改不会生效，请更正。</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>蓝牙</translation>
    </message>
    <message>
        <source>DND</source>
        <translation>免打扰</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>ScreenOff</source>
        <translation>关屏</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
</context>
<context>
    <name>FolderOps</name>
    <message>
        <source>The program's folder %1 cannot be made: %2</source>
        <translation>无法创建程序的文件夹 %1：%2</translation>
    </message>
</context>
<context>
    <name>Gorvid::Gorvid_ConfigWidget</name>
    <message>
        <source>contactsSetting:</source>
        <translation>联系人设置：</translation>
    </message>
    <message>
        <source>systemSetting:</source>
        <translation>系统设置：</translation>
    </message>
    <message>
        <source>peripheralSetting:</source>
        <translation>外设设置：</translation>
    </message>
    <message>
        <source>audioVideoSetting:</source>
        <translation>音视频设置：</translation>
    </message>
    <message>
        <source>otherSetting:</source>
        <translation>其他设置：</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
</context>
<context>
    <name>Gorvid_AccountWidget</name>
    <message>
        <source>account-config</source>
        <translation>账号配置</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账号</translation>
    </message>
    <message>
        <source>Account 1</source>
        <translation>账号 1</translation>
    </message>
    <message>
        <source>Account 2</source>
        <translation>账号 2</translation>
    </message>
    <message>
        <source>Account 3</source>
        <translation>账号 3</translation>
    </message>
    <message>
        <source>Account 4</source>
        <translation>账号 4</translation>
    </message>
    <message>
        <source>Account 5</source>
        <translation>账号 5</translation>
    </message>
    <message>
        <source>Account 6</source>
        <translation>账号 6</translation>
    </message>
    <message>
        <source>Account Active :</source>
        <translation>启用账号：</translation>
    </message>
    <message>
        <source>Account Name :</source>
        <translation>账号名称：</translation>
    </message>
    <message>
        <source>SIP Server :</source>
        <translation>SIP 服务器：</translation>
    </message>
    <message>
        <source>Secondary SIP Server :</source>
        <translation>备用 SIP 服务器：</translation>
    </message>
    <message>
        <source>SIP User ID :</source>
        <translation>SIP 用户 ID：</translation>
    </message>
    <message>
        <source>SIP Auth ID :</source>
        <translation>SIP 认证 ID：</translation>
    </message>
    <message>
        <source>SIP Auth Password :</source>
        <translation>SIP 认证密码：</translation>
    </message>
    <message>
        <source>Display Name :</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>Gorvid_AddInputMethodDialog</name>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Apk:</source>
        <translation>Apk：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add Input Method</source>
        <translation>添加输入法</translation>
    </message>
    <message>
        <source>select apk dialog</source>
        <translation>选择 apk 文件</translation>
    </message>
    <message>
        <source>Apk File(*.apk)</source>
        <translation>APK 文件(*.apk)</translation>
    </message>
    <message>
        <source>apk not exist,Please check!</source>
        <translation>apk 不存在，请检查！</translation>
    </message>
</context>
<context>
    <name>Gorvid_AddLinkDialog</name>
    <message>
        <source>Icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>AddLink</source>
        <translation>添加链接</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>Gorvid_AddMarketLinkAppDialog</name>
    <message>
        <source>Icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Application uri:</source>
        <translation>应用 URI：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add Market Application</source>
        <translation>添加市场应用</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>Gorvid_AddThirdPartyAppletDialog</name>
    <message>
        <source>Detect applet in this apk, please appoint it's width and height!</source>
        <translation>此 APK 带有小部件，请指定它的宽度和高度！</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>*90 Pixel (width limit is 450px)</source>
        <translation>*90 像素（宽度上限 450 像素）</translation>
    </message>
    <message>
        <source>*68 Pixel (height limit is 204px)</source>
        <translation>*68 像素（高度上限 204 像素）</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>Gorvid_AddThirdPartyDialog</name>
    <message>
        <source>Icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Apk:</source>
        <translation>APK：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add Third Party Application</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>select apk dialog</source>
        <translation>选择 APK</translation>
    </message>
    <message>
        <source>Apk File(*.apk)</source>
        <translation>APK 文件(*.apk)</translation>
    </message>
    <message>
        <source>Icon or apk not exist,Please check!</source>
        <translation>图标或 APK 不存在，请检查！</translation>
    </message>
</context>
<context>
    <name>Gorvid_AudioVideoWidget</name>
    <message>
        <source>Scene 1</source>
        <translation>场景 1</translation>
    </message>
    <message>
        <source>Scene 2</source>
        <translation>场景 2</translation>
    </message>
    <message>
        <source>Scene 3</source>
        <translation>场景 3</translation>
    </message>
    <message>
        <source>Scene 4</source>
        <translation>场景 4</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>50Hz</source>
        <translation>50Hz</translation>
    </message>
    <message>
        <source>60Hz</source>
        <translation>60Hz</translation>
    </message>
    <message>
        <source>Ringtone(%1):</source>
        <translation>铃声(%1)：</translation>
    </message>
    <message>
        <source>Media(%1):</source>
        <translation>媒体(%1)：</translation>
    </message>
    <message>
        <source>Sharpness(%1):</source>
        <translation>锐度(%1)：</translation>
    </message>
    <message>
        <source>Contrast(%1):</source>
        <translation>对比度(%1)：</translation>
    </message>
    <message>
        <source>Saturation(%1):</source>
        <translation>饱和度(%1)：</translation>
    </message>
    <message>
        <source>Brightness(%1):</source>
        <translation>亮度(%1)：</translation>
    </message>
    <message>
        <source>Blue Gain(%1):</source>
        <translation>蓝色增益(%1)：</translation>
    </message>
    <message>
        <source>Red Gain(%1):</source>
        <translation>红色增益(%1)：</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>铃声</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Device Ringtone:</source>
        <translation>设备铃声：</translation>
    </message>
    <message>
        <source>Notification Ringtone:</source>
        <translation>通知铃声：</translation>
    </message>
    <message>
        <source>Picture Mode:</source>
        <translation>图像模式：</translation>
    </message>
    <message>
        <source>Frequency of A.C.:</source>
        <translation>交流电频率：</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>白平衡：</translation>
    </message>
    <message>
        <source>De-noise:</source>
        <translation>降噪：</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Andromeda</source>
        <translation>Andromeda</translation>
    </message>
    <message>
        <source>Aquila</source>
        <translation>Aquila</translation>
    </message>
    <message>
        <source>Argo Navis</source>
        <translation>Argo Navis</translation>
    </message>
    <message>
        <source>Atria</source>
        <translation>Atria</translation>
    </message>
    <message>
        <source>Backroad</source>
        <translation>Backroad</translation>
    </message>
    <message>
        <source>Beat Plucker</source>
        <translation>Beat Plucker</translation>
    </message>
    <message>
        <source>Bell Phone</source>
        <translation>Bell Phone</translation>
    </message>
    <message>
        <source>bellcore-dr1</source>
        <translation>bellcore-dr1</translation>
    </message>
    <message>
        <source>bellcore-dr2</source>
        <translation>bellcore-dr2</translation>
    </message>
    <message>
        <source>bellcore-dr3</source>
        <translation>bellcore-dr3</translation>
    </message>
    <message>
        <source>bellcore-dr4</source>
        <translation>bellcore-dr4</translation>
    </message>
    <message>
        <source>bellcore-dr5</source>
        <translation>bellcore-dr5</translation>
    </message>
    <message>
        <source>Bentley Dubs</source>
        <translation>Bentley Dubs</translation>
    </message>
    <message>
        <source>Big Easy</source>
        <translation>Big Easy</translation>
    </message>
    <message>
        <source>Bird Loop</source>
        <translation>Bird Loop</translation>
    </message>
    <message>
        <source>Bollywood</source>
        <translation>Bollywood</translation>
    </message>
    <message>
        <source>Bus'a Move</source>
        <translation>Bus'a Move</translation>
    </message>
    <message>
        <source>Cairo</source>
        <translation>Cairo</translation>
    </message>
    <message>
        <source>Calypso Steel</source>
        <translation>Calypso Steel</translation>
    </message>
    <message>
        <source>Canis Major</source>
        <translation>Canis Major</translation>
    </message>
    <message>
        <source>Caribbean lce</source>
        <translation>Caribbean lce</translation>
    </message>
    <message>
        <source>Carina</source>
        <translation>Carina</translation>
    </message>
    <message>
        <source>Cassiopeia</source>
        <translation>Cassiopeia</translation>
    </message>
    <message>
        <source>Centaurus</source>
        <translation>Centaurus</translation>
    </message>
    <message>
        <source>Champagne Edition</source>
        <translation>Champagne Edition</translation>
    </message>
    <message>
        <source>Chimey Phone</source>
        <translation>Chimey Phone</translation>
    </message>
    <message>
        <source>Club Cubano</source>
        <translation>Club Cubano</translation>
    </message>
    <message>
        <source>Crayon Rock</source>
        <translation>Crayon Rock</translation>
    </message>
    <message>
        <source>Crazy Dream</source>
        <translation>Crazy Dream</translation>
    </message>
    <message>
        <source>Curve Ball Blend</source>
        <translation>Curve Ball Blend</translation>
    </message>
    <message>
        <source>Cygnus</source>
        <translation>Cygnus</translation>
    </message>
    <message>
        <source>Dancin' Fool</source>
        <translation>Dancin' Fool</translation>
    </message>
    <message>
        <source>Digital Phone</source>
        <translation>Digital Phone</translation>
    </message>
    <message>
        <source>Ding</source>
        <translation>Ding</translation>
    </message>
    <message>
        <source>Don' Mess Wiv It</source>
        <translation>Don' Mess Wiv It</translation>
    </message>
    <message>
        <source>Draco</source>
        <translation>Draco</translation>
    </message>
    <message>
        <source>Dream Theme</source>
        <translation>Dream Theme</translation>
    </message>
    <message>
        <source>Easterm Sky</source>
        <translation>Easterm Sky</translation>
    </message>
    <message>
        <source>Enter the Nexus</source>
        <translation>Enter the Nexus</translation>
    </message>
    <message>
        <source>Eridani</source>
        <translation>Eridani</translation>
    </message>
    <message>
        <source>Ether Shake</source>
        <translation>Ether Shake</translation>
    </message>
    <message>
        <source>Flutey Phone</source>
        <translation>Flutey Phone</translation>
    </message>
    <message>
        <source>Free Flight</source>
        <translation>Free Flight</translation>
    </message>
    <message>
        <source>Friendly Ghost</source>
        <translation>Friendly Ghost</translation>
    </message>
    <message>
        <source>Funk Y'all</source>
        <translation>Funk Y'all</translation>
    </message>
    <message>
        <source>Game Over Guitar</source>
        <translation>Game Over Guitar</translation>
    </message>
    <message>
        <source>Gimme Mo' Town</source>
        <translation>Gimme Mo' Town</translation>
    </message>
    <message>
        <source>Girtab</source>
        <translation>Girtab</translation>
    </message>
    <message>
        <source>Glacial Groove</source>
        <translation>Glacial Groove</translation>
    </message>
    <message>
        <source>Growl</source>
        <translation>Growl</translation>
    </message>
    <message>
        <source>Halfway Home</source>
        <translation>Halfway Home</translation>
    </message>
    <message>
        <source>Hydra</source>
        <translation>Hydra</translation>
    </message>
    <message>
        <source>Insert Coin</source>
        <translation>Insert Coin</translation>
    </message>
    <message>
        <source>Kuma</source>
        <translation>Kuma</translation>
    </message>
    <message>
        <source>Loopy Lounge</source>
        <translation>Loopy Lounge</translation>
    </message>
    <message>
        <source>Love Flute</source>
        <translation>Love Flute</translation>
    </message>
    <message>
        <source>Lyra</source>
        <translation>Lyra</translation>
    </message>
    <message>
        <source>Machina</source>
        <translation>Machina</translation>
    </message>
    <message>
        <source>Medieval Jaunt</source>
        <translation>Medieval Jaunt</translation>
    </message>
    <message>
        <source>Mildly Alarming</source>
        <translation>Mildly Alarming</translation>
    </message>
    <message>
        <source>Nairobi</source>
        <translation>Nairobi</translation>
    </message>
    <message>
        <source>Nassau</source>
        <translation>Nassau</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>New Player</translation>
    </message>
    <message>
        <source>No Limits</source>
        <translation>No Limits</translation>
    </message>
    <message>
        <source>Noisey One</source>
        <translation>Noisey One</translation>
    </message>
    <message>
        <source>Organ Dub</source>
        <translation>Organ Dub</translation>
    </message>
    <message>
        <source>Orion</source>
        <translation>Orion</translation>
    </message>
    <message>
        <source>Paradise Island</source>
        <translation>Paradise Island</translation>
    </message>
    <message>
        <source>Pegasus</source>
        <translation>Pegasus</translation>
    </message>
    <message>
        <source>Perseus</source>
        <translation>Perseus</translation>
    </message>
    <message>
        <source>Playa</source>
        <translation>Playa</translation>
    </message>
    <message>
        <source>Pyxis</source>
        <translation>Pyxis</translation>
    </message>
    <message>
        <source>Rasalas</source>
        <translation>Rasalas</translation>
    </message>
    <message>
        <source>Revelation</source>
        <translation>Revelation</translation>
    </message>
    <message>
        <source>Rigel</source>
        <translation>Rigel</translation>
    </message>
    <message>
        <source>Road Trip</source>
        <translation>Road Trip</translation>
    </message>
    <message>
        <source>Romancing The Tone</source>
        <translation>Romancing The Tone</translation>
    </message>
    <message>
        <source>Safari</source>
        <translation>Safari</translation>
    </message>
    <message>
        <source>Savannah</source>
        <translation>Savannah</translation>
    </message>
    <message>
        <source>Scarabaeus</source>
        <translation>Scarabaeus</translation>
    </message>
    <message>
        <source>Scrptrum</source>
        <translation>Scrptrum</translation>
    </message>
    <message>
        <source>Seville</source>
        <translation>Seville</translation>
    </message>
    <message>
        <source>She's All That</source>
        <translation>She's All That</translation>
    </message>
    <message>
        <source>Silky Way</source>
        <translation>Silky Way</translation>
    </message>
    <message>
        <source>Sitar Versus Sitar</source>
        <translation>Sitar Versus Sitar</translation>
    </message>
    <message>
        <source>Solarium</source>
        <translation>Solarium</translation>
    </message>
    <message>
        <source>speaker</source>
        <translation>speaker</translation>
    </message>
    <message>
        <source>Springy Jalopy</source>
        <translation>Springy Jalopy</translation>
    </message>
    <message>
        <source>Steppin' Out</source>
        <translation>Steppin' Out</translation>
    </message>
    <message>
        <source>Terminated</source>
        <translation>Terminated</translation>
    </message>
    <message>
        <source>Terrible Twos</source>
        <translation>Terrible Twos</translation>
    </message>
    <message>
        <source>Testudo</source>
        <translation>Testudo</translation>
    </message>
    <message>
        <source>Third Eye</source>
        <translation>Third Eye</translation>
    </message>
    <message>
        <source>Thriller Three</source>
        <translation>Thriller Three</translation>
    </message>
    <message>
        <source>Thunderfoot</source>
        <translation>Thunderfoot</translation>
    </message>
    <message>
        <source>Twirl Away</source>
        <translation>Twirl Away</translation>
    </message>
    <message>
        <source>UrsaMinor</source>
        <translation>UrsaMinor</translation>
    </message>
    <message>
        <source>Very Alarmed</source>
        <translation>Very Alarmed</translation>
    </message>
    <message>
        <source>Vespa</source>
        <translation>Vespa</translation>
    </message>
    <message>
        <source>World</source>
        <translation>World</translation>
    </message>
    <message>
        <source>Zeta</source>
        <translation>Zeta</translation>
    </message>
    <message>
        <source>Adara</source>
        <translation>Adara</translation>
    </message>
    <message>
        <source>Aldebaran</source>
        <translation>Aldebaran</translation>
    </message>
    <message>
        <source>Altair</source>
        <translation>Altair</translation>
    </message>
    <message>
        <source>Alya</source>
        <translation>Alya</translation>
    </message>
    <message>
        <source>Antares</source>
        <translation>Antares</translation>
    </message>
    <message>
        <source>Antimony</source>
        <translation>Antimony</translation>
    </message>
    <message>
        <source>Arcturus</source>
        <translation>Arcturus</translation>
    </message>
    <message>
        <source>Argon</source>
        <translation>Argon</translation>
    </message>
    <message>
        <source>Beat Box Android</source>
        <translation>Beat Box Android</translation>
    </message>
    <message>
        <source>Bellatrix</source>
        <translation>Bellatrix</translation>
    </message>
    <message>
        <source>Beryllium</source>
        <translation>Beryllium</translation>
    </message>
    <message>
        <source>Betelgeuse</source>
        <translation>Betelgeuse</translation>
    </message>
    <message>
        <source>Caffeinated Rattlesnake</source>
        <translation>Caffeinated Rattlesnake</translation>
    </message>
    <message>
        <source>Canopus</source>
        <translation>Canopus</translation>
    </message>
    <message>
        <source>Capella</source>
        <translation>Capella</translation>
    </message>
    <message>
        <source>Captain's Log</source>
        <translation>Captain's Log</translation>
    </message>
    <message>
        <source>Castor</source>
        <translation>Castor</translation>
    </message>
    <message>
        <source>Ceti Alpha</source>
        <translation>Ceti Alpha</translation>
    </message>
    <message>
        <source>Cobalt</source>
        <translation>Cobalt</translation>
    </message>
    <message>
        <source>Cricket</source>
        <translation>Cricket</translation>
    </message>
    <message>
        <source>Dear Deer</source>
        <translation>Dear Deer</translation>
    </message>
    <message>
        <source>Deneb</source>
        <translation>Deneb</translation>
    </message>
    <message>
        <source>Doink</source>
        <translation>Doink</translation>
    </message>
    <message>
        <source>Don't Panic</source>
        <translation>Don't Panic</translation>
    </message>
    <message>
        <source>Drip</source>
        <translation>Drip</translation>
    </message>
    <message>
        <source>Electra</source>
        <translation>Electra</translation>
    </message>
    <message>
        <source>Fluorine</source>
        <translation>Fluorine</translation>
    </message>
    <message>
        <source>Fomalhaut</source>
        <translation>Fomalhaut</translation>
    </message>
    <message>
        <source>Gallium</source>
        <translation>Gallium</translation>
    </message>
    <message>
        <source>Heaven</source>
        <translation>Heaven</translation>
    </message>
    <message>
        <source>Helium</source>
        <translation>Helium</translation>
    </message>
    <message>
        <source>Highwire</source>
        <translation>Highwire</translation>
    </message>
    <message>
        <source>Hojus</source>
        <translation>Hojus</translation>
    </message>
    <message>
        <source>Iridum</source>
        <translation>Iridum</translation>
    </message>
    <message>
        <source>Krypton</source>
        <translation>Krypton</translation>
    </message>
    <message>
        <source>kzurb Sonar</source>
        <translation>kzurb Sonar</translation>
    </message>
    <message>
        <source>Lalande</source>
        <translation>Lalande</translation>
    </message>
    <message>
        <source>Look At Me</source>
        <translation>Look At Me</translation>
    </message>
    <message>
        <source>Merope</source>
        <translation>Merope</translation>
    </message>
    <message>
        <source>Mira</source>
        <translation>Mira</translation>
    </message>
    <message>
        <source>Missed It</source>
        <translation>Missed It</translation>
    </message>
    <message>
        <source>Moonbeam</source>
        <translation>Moonbeam</translation>
    </message>
    <message>
        <source>On The Hunt</source>
        <translation>On The Hunt</translation>
    </message>
    <message>
        <source>Palladium</source>
        <translation>Palladium</translation>
    </message>
    <message>
        <source>Pixie Dust</source>
        <translation>Pixie Dust</translation>
    </message>
    <message>
        <source>Pizzicato</source>
        <translation>Pizzicato</translation>
    </message>
    <message>
        <source>Plastic Pipe</source>
        <translation>Plastic Pipe</translation>
    </message>
    <message>
        <source>Polaris</source>
        <translation>Polaris</translation>
    </message>
    <message>
        <source>Pollux</source>
        <translation>Pollux</translation>
    </message>
    <message>
        <source>Procyon</source>
        <translation>Procyon</translation>
    </message>
    <message>
        <source>Proxima</source>
        <translation>Proxima</translation>
    </message>
    <message>
        <source>Radon</source>
        <translation>Radon</translation>
    </message>
    <message>
        <source>Regulus</source>
        <translation>Regulus</translation>
    </message>
    <message>
        <source>Rubidium</source>
        <translation>Rubidium</translation>
    </message>
    <message>
        <source>Selenium</source>
        <translation>Selenium</translation>
    </message>
    <message>
        <source>Shaula</source>
        <translation>Shaula</translation>
    </message>
    <message>
        <source>Sirius</source>
        <translation>Sirius</translation>
    </message>
    <message>
        <source>Sirrah</source>
        <translation>Sirrah</translation>
    </message>
    <message>
        <source>Space Seed</source>
        <translation>Space Seed</translation>
    </message>
    <message>
        <source>Spica</source>
        <translation>Spica</translation>
    </message>
    <message>
        <source>Strontium</source>
        <translation>Strontium</translation>
    </message>
    <message>
        <source>Syrma</source>
        <translation>Syrma</translation>
    </message>
    <message>
        <source>Ta Da</source>
        <translation>Ta Da</translation>
    </message>
    <message>
        <source>Talitha</source>
        <translation>Talitha</translation>
    </message>
    <message>
        <source>Tejat</source>
        <translation>Tejat</translation>
    </message>
    <message>
        <source>Thallium</source>
        <translation>Thallium</translation>
    </message>
    <message>
        <source>Tinkerbell</source>
        <translation>Tinkerbell</translation>
    </message>
    <message>
        <source>Tweeters</source>
        <translation>Tweeters</translation>
    </message>
    <message>
        <source>Upsilon</source>
        <translation>Upsilon</translation>
    </message>
    <message>
        <source>Vega</source>
        <translation>Vega</translation>
    </message>
    <message>
        <source>Voila</source>
        <translation>Voila</translation>
    </message>
    <message>
        <source>Xenon</source>
        <translation>Xenon</translation>
    </message>
    <message>
        <source>Zirconium</source>
        <translation>Zirconium</translation>
    </message>
</context>
<context>
    <name>Gorvid_DragWidget</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>BlackList</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>VT Market</source>
        <translation>VT 市场</translation>
    </message>
    <message>
        <source>PNP</source>
        <translation>PNP</translation>
    </message>
    <message>
        <source>BS-IM&amp;P</source>
        <translation>BS-IM&amp;P</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>IP Location</source>
        <translation>IP 归属地</translation>
    </message>
    <message>
        <source>Lync Setup</source>
        <translation>Lync 设置</translation>
    </message>
    <message>
        <source>FileManager</source>
        <translation>文件管理</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Conf</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>FTPServer</source>
        <translation>FTP 服务器</translation>
    </message>
    <message>
        <source>MPK</source>
        <translation>MPK</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>录音机</translation>
    </message>
    <message>
        <source>Voice Mail</source>
        <translation>语音信箱</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>通话</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>日程</translation>
    </message>
    <message>
        <source>CallHistory</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录音</translation>
    </message>
    <message>
        <source>Vt Market</source>
        <translation>VT 市场</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>用户指南</translation>
    </message>
    <message>
        <source>Google Settings</source>
        <translation>Google 设置</translation>
    </message>
    <message>
        <source>MPK(5X3)</source>
        <translation>MPK(5X3)</translation>
    </message>
    <message>
        <source>MPK(4X3)</source>
        <translation>MPK(4X3)</translation>
    </message>
    <message>
        <source>MPK(2X3)</source>
        <translation>MPK(2X3)</translation>
    </message>
    <message>
        <source>DigitalClock</source>
        <translation>数字时钟</translation>
    </message>
    <message>
        <source>AnalogClock</source>
        <translation>指针时钟</translation>
    </message>
    <message>
        <source>SystemSettings(5X1)</source>
        <translation>系统设置(5X1)</translation>
    </message>
    <message>
        <source>SystemSettings(3X1)</source>
        <translation>系统设置(3X1)</translation>
    </message>
    <message>
        <source>RSSNews</source>
        <translation>RSS 新闻</translation>
    </message>
    <message>
        <source>Bookmarks(3X2)</source>
        <translation>书签(3X2)</translation>
    </message>
    <message>
        <source>WeatherForecast</source>
        <translation>天气预报</translation>
    </message>
    <message>
        <source>Account(5X3)</source>
        <translation>账号(5X3)</translation>
    </message>
    <message>
        <source>Account(5X2)</source>
        <translation>账号(5X2)</translation>
    </message>
    <message>
        <source>Account(3X2)</source>
        <translation>账号(3X2)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>Gorvid_DropIcon</name>
    <message>
        <source>Right click to delete</source>
        <translation>右键单击删除</translation>
    </message>
</context>
<context>
    <name>Gorvid_DropWidget</name>
    <message>
        <source>The applet need to be loaded first.Are you sure to load the applet?</source>
        <translation>需要先加载该小部件。确定要加载吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>No more room on this Home screen.</source>
        <translation>此主屏幕已没有空间。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>BlackList</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>VT Market</source>
        <translation>VT 市场</translation>
    </message>
    <message>
        <source>PNP</source>
        <translation>PNP</translation>
    </message>
    <message>
        <source>BS-IM&amp;P</source>
        <translation>BS-IM&amp;P</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>IP Location</source>
        <translation>IP 归属地</translation>
    </message>
    <message>
        <source>Lync Setup</source>
        <translation>Lync 设置</translation>
    </message>
    <message>
        <source>FileManager</source>
        <translation>文件管理</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Conf</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>FTPServer</source>
        <translation>FTP 服务器</translation>
    </message>
    <message>
        <source>MPK</source>
        <translation>MPK</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>录音机</translation>
    </message>
    <message>
        <source>Voice Mail</source>
        <translation>语音信箱</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>通话</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>日程</translation>
    </message>
    <message>
        <source>CallHistory</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录音</translation>
    </message>
    <message>
        <source>Vt Market</source>
        <translation>VT 市场</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>用户指南</translation>
    </message>
    <message>
        <source>Google Settings</source>
        <translation>Google 设置</translation>
    </message>
    <message>
        <source>MPK(5X3)</source>
        <translation>MPK(5X3)</translation>
    </message>
    <message>
        <source>MPK(4X3)</source>
        <translation>MPK(4X3)</translation>
    </message>
    <message>
        <source>MPK(2X3)</source>
        <translation>MPK(2X3)</translation>
    </message>
    <message>
        <source>DigitalClock</source>
        <translation>数字时钟</translation>
    </message>
    <message>
        <source>AnalogClock</source>
        <translation>指针时钟</translation>
    </message>
    <message>
        <source>SystemSettings(5X1)</source>
        <translation>系统设置(5X1)</translation>
    </message>
    <message>
        <source>SystemSettings(3X1)</source>
        <translation>系统设置(3X1)</translation>
    </message>
    <message>
        <source>RSSNews</source>
        <translation>RSS 新闻</translation>
    </message>
    <message>
        <source>Bookmarks(3X2)</source>
        <translation>书签(3X2)</translation>
    </message>
    <message>
        <source>WeatherForecast</source>
        <translation>天气预报</translation>
    </message>
    <message>
        <source>Account(5X3)</source>
        <translation>账号(5X3)</translation>
    </message>
    <message>
        <source>Account(5X2)</source>
        <translation>账号(5X2)</translation>
    </message>
    <message>
        <source>Account(3X2)</source>
        <translation>账号(3X2)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Gorvid_Menu</name>
    <message>
        <source>Custom APP:</source>
        <translation>自定义应用：</translation>
    </message>
    <message>
        <source>other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Property:</source>
        <translation>属性：</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>icon-animation:</source>
        <translation>图标动画：</translation>
    </message>
    <message>
        <source>display-name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>other:</source>
        <translation>其他：</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>zoomin</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>zoomax</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>config-file:</source>
        <translation>配置文件：</translation>
    </message>
    <message>
        <source>type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>zylapp</source>
        <translation>应用框架</translation>
    </message>
    <message>
        <source>arg:</source>
        <translation>参数：</translation>
    </message>
    <message>
        <source>Boot:</source>
        <translation>开机启动：</translation>
    </message>
    <message>
        <source>Not boot</source>
        <translation>不启动</translation>
    </message>
    <message>
        <source>Boot</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Boot after network connection</source>
        <translation>联网后启动</translation>
    </message>
    <message>
        <source>Disable Home Button:</source>
        <translation>禁用主页键：</translation>
    </message>
    <message>
        <source>add3rdApp</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>AddFolder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>Operation Error</source>
        <translation>操作错误</translation>
    </message>
    <message>
        <source>Can not move applet in to Folder,Place on top.</source>
        <translation>不能把小部件移入文件夹，请放在顶层。</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>/home</source>
        <translation>/home</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Add Third Party Application</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>Add Third-Party Application</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>apk not supported or parse error, please contact with us to help resolve this problem.</source>
        <translation>不支持此 APK 或解析出错，请联系我们协助解决。</translation>
    </message>
    <message>
        <source>The APK file cannot be copied into the package.</source>
        <translation>无法把 APK 文件复制到包中。</translation>
    </message>
    <message>
        <source>An application is being added. Please wait until it has been added.</source>
        <translation>正在添加应用，请等添加完成。</translation>
    </message>
    <message>
        <source>the import of an application</source>
        <translation>应用导入</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>CallHistory</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>BlackList</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>Vt Market</source>
        <translation>VT 市场</translation>
    </message>
    <message>
        <source>PNP</source>
        <translation>PNP</translation>
    </message>
    <message>
        <source>BS-IM&amp;P</source>
        <translation>BS-IM&amp;P</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>IP Location</source>
        <translation>IP 归属地</translation>
    </message>
    <message>
        <source>Lync Setup</source>
        <translation>Lync 设置</translation>
    </message>
    <message>
        <source>FileManager</source>
        <translation>文件管理</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>用户指南</translation>
    </message>
    <message>
        <source>Google Settings</source>
        <translation>Google 设置</translation>
    </message>
    <message>
        <source>Speedtest</source>
        <translation>网速测试</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录音</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>日程</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>通话</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Conf</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>FTPServer</source>
        <translation>FTP 服务器</translation>
    </message>
    <message>
        <source>MPK</source>
        <translation>MPK</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>录音机</translation>
    </message>
    <message>
        <source>Voice Mail</source>
        <translation>语音信箱</translation>
    </message>
    <message>
        <source>MPK(5X3) applet</source>
        <translation>MPK(5X3) 小部件</translation>
    </message>
    <message>
        <source>MPK(4X3) applet</source>
        <translation>MPK(4X3) 小部件</translation>
    </message>
    <message>
        <source>MPK(2X3) applet</source>
        <translation>MPK(2X3) 小部件</translation>
    </message>
    <message>
        <source>DigitalClock applet</source>
        <translation>数字时钟小部件</translation>
    </message>
    <message>
        <source>AnalogClock applet</source>
        <translation>指针时钟小部件</translation>
    </message>
    <message>
        <source>Calendar applet</source>
        <translation>日历小部件</translation>
    </message>
    <message>
        <source>Music applet</source>
        <translation>音乐小部件</translation>
    </message>
    <message>
        <source>SystemSettings(5X1) applet</source>
        <translation>系统设置(5X1) 小部件</translation>
    </message>
    <message>
        <source>SystemSettings(3X1) applet</source>
        <translation>系统设置(3X1) 小部件</translation>
    </message>
    <message>
        <source>RSSNews applet</source>
        <translation>RSS 新闻小部件</translation>
    </message>
    <message>
        <source>Bookmarks(3X2) applet</source>
        <translation>书签(3X2) 小部件</translation>
    </message>
    <message>
        <source>WeatherForecast applet</source>
        <translation>天气预报小部件</translation>
    </message>
    <message>
        <source>Account(Fixed) applet</source>
        <translation>账号(固定) 小部件</translation>
    </message>
    <message>
        <source>Account(5X3) applet</source>
        <translation>账号(5X3) 小部件</translation>
    </message>
    <message>
        <source>Account(5X2) applet</source>
        <translation>账号(5X2) 小部件</translation>
    </message>
    <message>
        <source>Account(3X2) applet</source>
        <translation>账号(3X2) 小部件</translation>
    </message>
    <message>
        <source>tools</source>
        <translation>工具</translation>
    </message>
</context>
<context>
    <name>Gorvid_OtherSettingWidget</name>
    <message>
        <source>TFTP</source>
        <translation>TFTP</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>HTTPS</source>
        <translation>HTTPS</translation>
    </message>
    <message>
        <source>Always Check when Bootup</source>
        <translation>启动时总是检查</translation>
    </message>
    <message>
        <source>When F/W pre/suffix Changes</source>
        <translation>固件前缀/后缀变化时</translation>
    </message>
    <message>
        <source>Skip The Firmware Check</source>
        <translation>跳过固件检查</translation>
    </message>
    <message>
        <source>Upgrade Mode:</source>
        <translation>升级方式：</translation>
    </message>
    <message>
        <source>Firmware Upgrade And Provisioning:</source>
        <translation>固件升级和配置：</translation>
    </message>
    <message>
        <source>HTTP/HTTPS Username:</source>
        <translation>HTTP/HTTPS 用户名：</translation>
    </message>
    <message>
        <source>HTTP/HTTPS Password:</source>
        <translation>HTTP/HTTPS 密码：</translation>
    </message>
    <message>
        <source>Firmware Server Path:</source>
        <translation>固件服务器路径：</translation>
    </message>
    <message>
        <source>Configure Server Path:</source>
        <translation>配置服务器路径：</translation>
    </message>
</context>
<context>
    <name>Gorvid_PanelWidget</name>
    <message>
        <source>Add Icon</source>
        <translation>添加图标</translation>
    </message>
    <message>
        <source>Add Widget</source>
        <translation>添加小部件</translation>
    </message>
</context>
<context>
    <name>Gorvid_PeripheralWidget</name>
    <message>
        <source>1080P 60Hz</source>
        <translation>1080P 60Hz</translation>
    </message>
    <message>
        <source>1080P 50Hz</source>
        <translation>1080P 50Hz</translation>
    </message>
    <message>
        <source>720P 60Hz</source>
        <translation>720P 60Hz</translation>
    </message>
    <message>
        <source>720P 50Hz</source>
        <translation>720P 50Hz</translation>
    </message>
    <message>
        <source>YUV</source>
        <translation>YUV</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Preset1</source>
        <translation>预置位 1</translation>
    </message>
    <message>
        <source>Latest Position</source>
        <translation>最近位置</translation>
    </message>
    <message>
        <source>Horizontal Offset</source>
        <translation>水平偏移</translation>
    </message>
    <message>
        <source>Vertical Offset</source>
        <translation>垂直偏移</translation>
    </message>
    <message>
        <source>HDMI Out:</source>
        <translation>HDMI 输出：</translation>
    </message>
    <message>
        <source>Screen Percent(%1%):</source>
        <translation>屏幕比例(%1%)：</translation>
    </message>
    <message>
        <source>HDMI Color Mode:</source>
        <translation>HDMI 颜色模式：</translation>
    </message>
    <message>
        <source>HDMI</source>
        <translation>HDMI</translation>
    </message>
    <message>
        <source>Move Speed(%1):</source>
        <translation>移动速度(%1)：</translation>
    </message>
    <message>
        <source>Initial Position:</source>
        <translation>初始位置：</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>Disable Missed Call OLED Indicator:</source>
        <translation>禁用未接来电 OLED 指示：</translation>
    </message>
    <message>
        <source>Disable MWI OLED Indicator:</source>
        <translation>禁用留言 OLED 指示：</translation>
    </message>
    <message>
        <source>Disable New Message OLED Indicator:</source>
        <translation>禁用新消息 OLED 指示：</translation>
    </message>
    <message>
        <source>Disable Contacts Full OLED Indicator:</source>
        <translation>禁用联系人已满 OLED 指示：</translation>
    </message>
    <message>
        <source>Device Manager</source>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>Image Shift:</source>
        <translation>图像偏移：</translation>
    </message>
    <message>
        <source>VGA In(%1):</source>
        <translation>VGA 输入(%1)：</translation>
    </message>
    <message>
        <source>Sampling Phase(%1):</source>
        <translation>采样相位(%1)：</translation>
    </message>
    <message>
        <source>VGA In</source>
        <translation>VGA 输入</translation>
    </message>
</context>
<context>
    <name>Gorvid_PhonebookWidget</name>
    <message>
        <source>turned off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>2 hour</source>
        <translation>2 小时</translation>
    </message>
    <message>
        <source>4 hour</source>
        <translation>4 小时</translation>
    </message>
    <message>
        <source>6 hour</source>
        <translation>6 小时</translation>
    </message>
    <message>
        <source>8 hour</source>
        <translation>8 小时</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12 小时</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Display LDAP Contacts:</source>
        <translation>显示 LDAP 联系人：</translation>
    </message>
    <message>
        <source>Display Local CallHistory:</source>
        <translation>显示本地通话记录：</translation>
    </message>
    <message>
        <source>BS CallLog Interval:</source>
        <translation>BS 通话记录间隔：</translation>
    </message>
    <message>
        <source>ICE Contacts:</source>
        <translation>紧急联系人：</translation>
    </message>
    <message>
        <source>Download Mode:</source>
        <translation>下载方式：</translation>
    </message>
    <message>
        <source>Download Server:</source>
        <translation>下载服务器：</translation>
    </message>
    <message>
        <source>Replace Duplicate Items:</source>
        <translation>替换重复条目：</translation>
    </message>
    <message>
        <source>Clear The Old List:</source>
        <translation>清除旧列表：</translation>
    </message>
    <message>
        <source>File Encoding:</source>
        <translation>文件编码：</translation>
    </message>
    <message>
        <source>Interval times(hour):</source>
        <translation>间隔时间(小时)：</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>文件类型：</translation>
    </message>
    <message>
        <source>LDAP and CallLog</source>
        <translation>LDAP 和通话记录</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>Gorvid_ScreenConfig</name>
    <message>
        <source>UP</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Right click to delete</source>
        <translation>右键单击删除</translation>
    </message>
    <message>
        <source>The default picture should not be removed.</source>
        <translation>默认图片不能删除。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Whether you want to permanently delete the pictures? This operation will not be restored.</source>
        <translation>是否永久删除这些图片？此操作无法恢复。</translation>
    </message>
    <message>
        <source>The picture has been processed and the actual effect may displays differently from the original one.</source>
        <translation>图片已经过处理，实际效果可能与原图不同。</translation>
    </message>
    <message>
        <source>Please select the recommended size of the picture as if possible.</source>
        <translation>请尽量选择推荐尺寸的图片。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Select an image. Recommended dimension: 640*272. Recommended size: less than 500K.</source>
        <translation>选择图片。推荐尺寸：640*272。推荐大小：小于 500K。</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>图片文件 (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Recommended size: %1 x %2 pixels.</source>
        <translation>推荐尺寸：%1 x %2 像素。</translation>
    </message>
    <message>
        <source>%1 is no picture that the phone can show (PNG, JPEG, BMP or GIF). Nothing was added.</source>
        <translation>%1 不是话机能够显示的图片（PNG、JPEG、BMP 或 GIF），未添加任何内容。</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels. A picture may be at most %4 x %4 pixels. Nothing was added.</source>
        <translation>%1 为 %2 x %3 像素，图片最大为 %4 x %4 像素，未添加任何内容。</translation>
    </message>
</context>
<context>
    <name>Gorvid_ScreensaverWidget</name>
    <message>
        <source>Screen Saver:</source>
        <translation>屏幕保护：</translation>
    </message>
    <message>
        <source>Screen Saver Timeout:</source>
        <translation>屏幕保护等待时间：</translation>
    </message>
    <message>
        <source>LCD Auto Power Off Time:</source>
        <translation>液晶屏自动关闭时间：</translation>
    </message>
    <message>
        <source>Local Pictures:</source>
        <translation>本地图片：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Interval Between Every Two Pictures:</source>
        <translation>图片切换间隔：</translation>
    </message>
    <message>
        <source>Internet Pictures:</source>
        <translation>网络图片：</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Error : User-defined Folder size limit is 5M!</source>
        <translation>错误：自定义文件夹大小不能超过 5M！</translation>
    </message>
    <message>
        <source>Default Folder</source>
        <translation>默认文件夹</translation>
    </message>
    <message>
        <source>Local Pictures</source>
        <translation>本地图片</translation>
    </message>
    <message>
        <source>Internet Pictures</source>
        <translation>网络图片</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>15 秒</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 秒</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>2 Minutes</source>
        <translation>2 分钟</translation>
    </message>
    <message>
        <source>5 Minutes</source>
        <translation>5 分钟</translation>
    </message>
    <message>
        <source>10 Minutes</source>
        <translation>10 分钟</translation>
    </message>
    <message>
        <source>20 Minutes</source>
        <translation>20 分钟</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>60 Minutes</source>
        <translation>60 分钟</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>3 seconds</source>
        <translation>3 秒</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>5 秒</translation>
    </message>
    <message>
        <source>8 seconds</source>
        <translation>8 秒</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 秒</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Gorvid_ScrollWidget</name>
    <message>
        <source>HomePage</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>Gorvid_SystemWidget</name>
    <message>
        <source>GMT-11:00 Midway Island</source>
        <translation>GMT-11:00 Midway Island</translation>
    </message>
    <message>
        <source>GMT-10:00 Hawaii</source>
        <translation>GMT-10:00 Hawaii</translation>
    </message>
    <message>
        <source>GMT-10:00 Alaska</source>
        <translation>GMT-10:00 Alaska</translation>
    </message>
    <message>
        <source>GMT-8:00 Pacific Time</source>
        <translation>GMT-8:00 Pacific Time</translation>
    </message>
    <message>
        <source>GMT-8:00 Tijuana</source>
        <translation>GMT-8:00 Tijuana</translation>
    </message>
    <message>
        <source>GMT-7:00 Arizona</source>
        <translation>GMT-7:00 Arizona</translation>
    </message>
    <message>
        <source>GMT-7:00 Mountain Time</source>
        <translation>GMT-7:00 Mountain Time</translation>
    </message>
    <message>
        <source>GMT--6:00 Chihuahua</source>
        <translation>GMT--6:00 Chihuahua</translation>
    </message>
    <message>
        <source>GMT-6:00 Central America</source>
        <translation>GMT-6:00 Central America</translation>
    </message>
    <message>
        <source>GMT-6:00 Central Time</source>
        <translation>GMT-6:00 Central Time</translation>
    </message>
    <message>
        <source>GMT-6:00 Mexico City</source>
        <translation>GMT-6:00 Mexico City</translation>
    </message>
    <message>
        <source>GMT-6:00 Saskatchewan</source>
        <translation>GMT-6:00 Saskatchewan</translation>
    </message>
    <message>
        <source>GMT-5:00 Bogota</source>
        <translation>GMT-5:00 Bogota</translation>
    </message>
    <message>
        <source>GMT-5:00 Eastern Time</source>
        <translation>GMT-5:00 Eastern Time</translation>
    </message>
    <message>
        <source>GMT-4:00 Venezuela</source>
        <translation>GMT-4:00 Venezuela</translation>
    </message>
    <message>
        <source>GMT-4:00 Atlantic Time(Barbados)</source>
        <translation>GMT-4:00 Atlantic Time(Barbados)</translation>
    </message>
    <message>
        <source>GMT-4:00 Atlantic Time(Canada)</source>
        <translation>GMT-4:00 Atlantic Time(Canada)</translation>
    </message>
    <message>
        <source>GMT-4:00 Manaus</source>
        <translation>GMT-4:00 Manaus</translation>
    </message>
    <message>
        <source>GMT-3:30 Newfoundland</source>
        <translation>GMT-3:30 Newfoundland</translation>
    </message>
    <message>
        <source>GMT-3:00 Santiago</source>
        <translation>GMT-3:00 Santiago</translation>
    </message>
    <message>
        <source>GMT-3:00 Brasilia</source>
        <translation>GMT-3:00 Brasilia</translation>
    </message>
    <message>
        <source>GMT-3:00 Buenos Aires</source>
        <translation>GMT-3:00 Buenos Aires</translation>
    </message>
    <message>
        <source>GMT-3:00 Greenland</source>
        <translation>GMT-3:00 Greenland</translation>
    </message>
    <message>
        <source>GMT-3:00 Montevideo</source>
        <translation>GMT-3:00 Montevideo</translation>
    </message>
    <message>
        <source>GMT-2:00 Mid-Atlantic</source>
        <translation>GMT-2:00 Mid-Atlantic</translation>
    </message>
    <message>
        <source>GMT-2:00 Cape Verde Islands</source>
        <translation>GMT-2:00 Cape Verde Islands</translation>
    </message>
    <message>
        <source>GMT-1:00 Azores</source>
        <translation>GMT-1:00 Azores</translation>
    </message>
    <message>
        <source>GMT+0:00 Casablance</source>
        <translation>GMT+0:00 Casablance</translation>
    </message>
    <message>
        <source>GMT+1:00 London,Dublin</source>
        <translation>GMT+1:00 London,Dublin</translation>
    </message>
    <message>
        <source>GMT+1:00 Amsterdam,Berlin</source>
        <translation>GMT+1:00 Amsterdam,Berlin</translation>
    </message>
    <message>
        <source>GMT+1:00 Belgrade</source>
        <translation>GMT+1:00 Belgrade</translation>
    </message>
    <message>
        <source>GMT+1:00 Brussels</source>
        <translation>GMT+1:00 Brussels</translation>
    </message>
    <message>
        <source>GMT+1:00 Sarajevo</source>
        <translation>GMT+1:00 Sarajevo</translation>
    </message>
    <message>
        <source>GMT+1:00 W.Africa Time</source>
        <translation>GMT+1:00 W.Africa Time</translation>
    </message>
    <message>
        <source>GMT+2:00 Windhoek</source>
        <translation>GMT+2:00 Windhoek</translation>
    </message>
    <message>
        <source>GMT+2:00 Amman,Jordan</source>
        <translation>GMT+2:00 Amman,Jordan</translation>
    </message>
    <message>
        <source>GMT+2:00 Athens,Istanbul</source>
        <translation>GMT+2:00 Athens,Istanbul</translation>
    </message>
    <message>
        <source>GMT+2:00 Beirut,Lebanon</source>
        <translation>GMT+2:00 Beirut,Lebanon</translation>
    </message>
    <message>
        <source>GMT+2:00 Cairo</source>
        <translation>GMT+2:00 Cairo</translation>
    </message>
    <message>
        <source>GMT+2:00 Helsinki</source>
        <translation>GMT+2:00 Helsinki</translation>
    </message>
    <message>
        <source>GMT+2:00 Jerusalem</source>
        <translation>GMT+2:00 Jerusalem</translation>
    </message>
    <message>
        <source>GMT+2:00 Harare</source>
        <translation>GMT+2:00 Harare</translation>
    </message>
    <message>
        <source>GMT+3:00 Minsk</source>
        <translation>GMT+3:00 Minsk</translation>
    </message>
    <message>
        <source>GMT+3:00 Baghdad</source>
        <translation>GMT+3:00 Baghdad</translation>
    </message>
    <message>
        <source>GMT+3:00 Moscow</source>
        <translation>GMT+3:00 Moscow</translation>
    </message>
    <message>
        <source>GMT+3:00 Kuwait</source>
        <translation>GMT+3:00 Kuwait</translation>
    </message>
    <message>
        <source>GMT+3:00 Nairobi</source>
        <translation>GMT+3:00 Nairobi</translation>
    </message>
    <message>
        <source>GMT+3:30 Tehran</source>
        <translation>GMT+3:30 Tehran</translation>
    </message>
    <message>
        <source>GMT+4:00 Baku</source>
        <translation>GMT+4:00 Baku</translation>
    </message>
    <message>
        <source>GMT+4:00 Tbilisi</source>
        <translation>GMT+4:00 Tbilisi</translation>
    </message>
    <message>
        <source>GMT+4:00 Yerevan</source>
        <translation>GMT+4:00 Yerevan</translation>
    </message>
    <message>
        <source>GMT+4:00 Dubai</source>
        <translation>GMT+4:00 Dubai</translation>
    </message>
    <message>
        <source>GMT+4:30 Kabul</source>
        <translation>GMT+4:30 Kabul</translation>
    </message>
    <message>
        <source>GMT+5:00 Islamabad,Karachi</source>
        <translation>GMT+5:00 Islamabad,Karachi</translation>
    </message>
    <message>
        <source>GMT+5:00 Ural'sk</source>
        <translation>GMT+5:00 Ural'sk</translation>
    </message>
    <message>
        <source>GMT+5:00 Yekaterinburg</source>
        <translation>GMT+5:00 Yekaterinburg</translation>
    </message>
    <message>
        <source>GMT+5:30 Kolkata</source>
        <translation>GMT+5:30 Kolkata</translation>
    </message>
    <message>
        <source>GMT+5:30 Sri Lanka</source>
        <translation>GMT+5:30 Sri Lanka</translation>
    </message>
    <message>
        <source>GMT+5:30 Kathmandu</source>
        <translation>GMT+5:30 Kathmandu</translation>
    </message>
    <message>
        <source>GMT+6:00 Astana</source>
        <translation>GMT+6:00 Astana</translation>
    </message>
    <message>
        <source>GMT+6:30 Yangon</source>
        <translation>GMT+6:30 Yangon</translation>
    </message>
    <message>
        <source>GMT+7:00 Krasnoyarsk</source>
        <translation>GMT+7:00 Krasnoyarsk</translation>
    </message>
    <message>
        <source>GMT+7:00 Bangkok</source>
        <translation>GMT+7:00 Bangkok</translation>
    </message>
    <message>
        <source>GMT+7:00 Jakarta</source>
        <translation>GMT+7:00 Jakarta</translation>
    </message>
    <message>
        <source>GMT+7:30 Kuala Lumpur</source>
        <translation>GMT+7:30 Kuala Lumpur</translation>
    </message>
    <message>
        <source>GMT+8:00 Beijing</source>
        <translation>GMT+8:00 Beijing</translation>
    </message>
    <message>
        <source>GMT+8:00 Hong Kong</source>
        <translation>GMT+8:00 Hong Kong</translation>
    </message>
    <message>
        <source>GMT+8:00 Irkutsk</source>
        <translation>GMT+8:00 Irkutsk</translation>
    </message>
    <message>
        <source>GMT+8:00 Perth</source>
        <translation>GMT+8:00 Perth</translation>
    </message>
    <message>
        <source>GMT+8:00 Taipei</source>
        <translation>GMT+8:00 Taipei</translation>
    </message>
    <message>
        <source>GMT+9:00 Seoul</source>
        <translation>GMT+9:00 Seoul</translation>
    </message>
    <message>
        <source>GMT+9:00 Tokyo,Osaka</source>
        <translation>GMT+9:00 Tokyo,Osaka</translation>
    </message>
    <message>
        <source>GMT+9:00 Yakutsk</source>
        <translation>GMT+9:00 Yakutsk</translation>
    </message>
    <message>
        <source>GMT+9:30 Adelaide</source>
        <translation>GMT+9:30 Adelaide</translation>
    </message>
    <message>
        <source>GMT+9:30 Darwin</source>
        <translation>GMT+9:30 Darwin</translation>
    </message>
    <message>
        <source>GMT+10:00 Brisbane</source>
        <translation>GMT+10:00 Brisbane</translation>
    </message>
    <message>
        <source>GMT+10:00 Sydney,Canberra</source>
        <translation>GMT+10:00 Sydney,Canberra</translation>
    </message>
    <message>
        <source>GMT+10:00 Vladivostok</source>
        <translation>GMT+10:00 Vladivostok</translation>
    </message>
    <message>
        <source>GMT+10:00 Guam</source>
        <translation>GMT+10:00 Guam</translation>
    </message>
    <message>
        <source>GMT+11:00 Hobart</source>
        <translation>GMT+11:00 Hobart</translation>
    </message>
    <message>
        <source>GMT+11:00 Magadan</source>
        <translation>GMT+11:00 Magadan</translation>
    </message>
    <message>
        <source>GMT+12:00 Marshall Islands</source>
        <translation>GMT+12:00 Marshall Islands</translation>
    </message>
    <message>
        <source>GMT+12:00 Auckland</source>
        <translation>GMT+12:00 Auckland</translation>
    </message>
    <message>
        <source>GMT+12:00 Fiji</source>
        <translation>GMT+12:00 Fiji</translation>
    </message>
    <message>
        <source>GMT+13:00 Tonga</source>
        <translation>GMT+13:00 Tonga</translation>
    </message>
    <message>
        <source>Regional(MM/DD/YYYY)</source>
        <translation>区域格式(MM/DD/YYYY)</translation>
    </message>
    <message>
        <source>YYYY/MM/DD</source>
        <translation>YYYY/MM/DD</translation>
    </message>
    <message>
        <source>MM/DD/YYYY</source>
        <translation>MM/DD/YYYY</translation>
    </message>
    <message>
        <source>DD/MM/YYYY</source>
        <translation>DD/MM/YYYY</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>After 1 min</source>
        <translation>1 分钟后</translation>
    </message>
    <message>
        <source>After 5 mins</source>
        <translation>5 分钟后</translation>
    </message>
    <message>
        <source>After 10 mins</source>
        <translation>10 分钟后</translation>
    </message>
    <message>
        <source>After 15 mins</source>
        <translation>15 分钟后</translation>
    </message>
    <message>
        <source>After 30 mins</source>
        <translation>30 分钟后</translation>
    </message>
    <message>
        <source>After 60 mins</source>
        <translation>60 分钟后</translation>
    </message>
    <message>
        <source>Opaque</source>
        <translation>不透明</translation>
    </message>
    <message>
        <source>5%</source>
        <translation>5%</translation>
    </message>
    <message>
        <source>10%</source>
        <translation>10%</translation>
    </message>
    <message>
        <source>15%</source>
        <translation>15%</translation>
    </message>
    <message>
        <source>20%</source>
        <translation>20%</translation>
    </message>
    <message>
        <source>Upper Left Corner</source>
        <translation>左上角</translation>
    </message>
    <message>
        <source>Upper Right Corner</source>
        <translation>右上角</translation>
    </message>
    <message>
        <source>Lower Left Corner</source>
        <translation>左下角</translation>
    </message>
    <message>
        <source>Lower Right Corner</source>
        <translation>右下角</translation>
    </message>
    <message>
        <source>Do Not Display</source>
        <translation>不显示</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>5 Minute</source>
        <translation>5 分钟</translation>
    </message>
    <message>
        <source>10 Minute</source>
        <translation>10 分钟</translation>
    </message>
    <message>
        <source>Always Display</source>
        <translation>始终显示</translation>
    </message>
    <message>
        <source>Smallest</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>较小</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>较大</translation>
    </message>
    <message>
        <source>Largest</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Custom Language:</source>
        <translation>自定义语言：</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Select InputMethod:</source>
        <translation>选择输入法：</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>select a language file</source>
        <translation>选择语言文件</translation>
    </message>
    <message>
        <source>Image File(*.txt)</source>
        <translation>文本文件(*.txt)</translation>
    </message>
    <message>
        <source>Add Input Method</source>
        <translation>添加输入法</translation>
    </message>
    <message>
        <source>Input-Method Name has already exist, please change another name!</source>
        <translation>输入法名称已存在，请换一个名称！</translation>
    </message>
    <message>
        <source>Apk parse error or Input-Method already exists, please check!</source>
        <translation>Apk 解析错误或输入法已存在，请检查！</translation>
    </message>
    <message>
        <source>Language &amp; Input</source>
        <translation>语言和输入法</translation>
    </message>
    <message>
        <source>Assign NTP Server Address:</source>
        <translation>NTP 服务器地址：</translation>
    </message>
    <message>
        <source>Set Date:</source>
        <translation>设置日期：</translation>
    </message>
    <message>
        <source>Select Time Zone:</source>
        <translation>选择时区：</translation>
    </message>
    <message>
        <source>Set Time:</source>
        <translation>设置时间：</translation>
    </message>
    <message>
        <source>Use 24-hour Format:</source>
        <translation>使用 24 小时制：</translation>
    </message>
    <message>
        <source>Select Date Format:</source>
        <translation>选择日期格式：</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>Enter Sleep Mode(Min.):</source>
        <translation>进入休眠模式(分钟)：</translation>
    </message>
    <message>
        <source>Power Manager</source>
        <translation>电源管理</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>透明度：</translation>
    </message>
    <message>
        <source>Site Name:</source>
        <translation>站点名称：</translation>
    </message>
    <message>
        <source>Display Position:</source>
        <translation>显示位置：</translation>
    </message>
    <message>
        <source>Display Duration:</source>
        <translation>显示时长：</translation>
    </message>
    <message>
        <source>Horizontal Offset(%1):</source>
        <translation>水平偏移(%1)：</translation>
    </message>
    <message>
        <source>Vertical Offset(%1):</source>
        <translation>垂直偏移(%1)：</translation>
    </message>
    <message>
        <source>Font Color:</source>
        <translation>字体颜色：</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>字体大小：</translation>
    </message>
    <message>
        <source>Bold:</source>
        <translation>粗体：</translation>
    </message>
    <message>
        <source>Site Name</source>
        <translation>站点名称</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>字体颜色</translation>
    </message>
    <message>
        <source>Android Keyboard(AOSP)</source>
        <translation>Android 键盘(AOSP)</translation>
    </message>
    <message>
        <source>Google Pinyin IME</source>
        <translation>谷歌拼音输入法</translation>
    </message>
</context>
<context>
    <name>Halvic::Halvic_ConfigWidget</name>
    <message>
        <source>contactsSetting:</source>
        <translation>联系人设置：</translation>
    </message>
    <message>
        <source>LayoutSetting:</source>
        <translation>布局设置：</translation>
    </message>
    <message>
        <source>ScreenSetting:</source>
        <translation>屏幕设置：</translation>
    </message>
    <message>
        <source>TaskbarSetting:</source>
        <translation>任务栏设置：</translation>
    </message>
    <message>
        <source>ScreenSaverSetting:</source>
        <translation>屏保设置：</translation>
    </message>
    <message>
        <source>languageSetting:</source>
        <translation>语言设置：</translation>
    </message>
    <message>
        <source>widgetSetting:</source>
        <translation>小部件设置：</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
</context>
<context>
    <name>Halvic_AccountWidget</name>
    <message>
        <source>account-config</source>
        <translation>账号配置</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账号</translation>
    </message>
    <message>
        <source>Account 1</source>
        <translation>账号 1</translation>
    </message>
    <message>
        <source>Account 2</source>
        <translation>账号 2</translation>
    </message>
    <message>
        <source>Account 3</source>
        <translation>账号 3</translation>
    </message>
    <message>
        <source>Account 4</source>
        <translation>账号 4</translation>
    </message>
    <message>
        <source>Account 5</source>
        <translation>账号 5</translation>
    </message>
    <message>
        <source>Account 6</source>
        <translation>账号 6</translation>
    </message>
    <message>
        <source>Account Active :</source>
        <translation>启用账号：</translation>
    </message>
    <message>
        <source>Account Name :</source>
        <translation>账号名称：</translation>
    </message>
    <message>
        <source>SIP Server :</source>
        <translation>SIP 服务器：</translation>
    </message>
    <message>
        <source>Secondary SIP Server :</source>
        <translation>备用 SIP 服务器：</translation>
    </message>
    <message>
        <source>SIP User ID :</source>
        <translation>SIP 用户 ID：</translation>
    </message>
    <message>
        <source>SIP Auth ID :</source>
        <translation>SIP 认证 ID：</translation>
    </message>
    <message>
        <source>SIP Auth Password :</source>
        <translation>SIP 认证密码：</translation>
    </message>
    <message>
        <source>Display Name :</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>Halvic_AddInputMethodDialog</name>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Apk:</source>
        <translation>Apk：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add Input Method</source>
        <translation>添加输入法</translation>
    </message>
    <message>
        <source>select apk dialog</source>
        <translation>选择 apk 文件</translation>
    </message>
    <message>
        <source>Apk File(*.apk)</source>
        <translation>APK 文件(*.apk)</translation>
    </message>
    <message>
        <source>apk not exist,Please check!</source>
        <translation>apk 不存在，请检查！</translation>
    </message>
</context>
<context>
    <name>Halvic_AddLinkDialog</name>
    <message>
        <source>Icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>AddLink</source>
        <translation>添加链接</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>Halvic_AddMarketLinkAppDialog</name>
    <message>
        <source>Icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Application uri:</source>
        <translation>应用 URI：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add Market Application</source>
        <translation>添加市场应用</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>Halvic_AddThirdPartyAppletDialog</name>
    <message>
        <source>Detect applet in this apk, please appoint it's width and height!</source>
        <translation>此 APK 带有小部件，请指定它的宽度和高度！</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>*90 Pixel (width limit is 450px)</source>
        <translation>*90 像素（宽度上限 450 像素）</translation>
    </message>
    <message>
        <source>*68 Pixel (height limit is 204px)</source>
        <translation>*68 像素（高度上限 204 像素）</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>Halvic_AddThirdPartyDialog</name>
    <message>
        <source>Icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>Apk:</source>
        <translation>APK：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add Third Party Application</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>select apk dialog</source>
        <translation>选择 APK</translation>
    </message>
    <message>
        <source>Apk File(*.apk)</source>
        <translation>APK 文件(*.apk)</translation>
    </message>
    <message>
        <source>Icon or apk not exist,Please check!</source>
        <translation>图标或 APK 不存在，请检查！</translation>
    </message>
</context>
<context>
    <name>Halvic_DragWidget</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>CallHistory</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>日程</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>BlackList</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>VT Market</source>
        <translation>VT 市场</translation>
    </message>
    <message>
        <source>User helper</source>
        <translation>用户帮助</translation>
    </message>
    <message>
        <source>PNP</source>
        <translation>PNP</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>IP Location</source>
        <translation>IP 归属地</translation>
    </message>
    <message>
        <source>Lync Setup</source>
        <translation>Lync 设置</translation>
    </message>
    <message>
        <source>File Manager</source>
        <translation>文件管理</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>FTP Server</source>
        <translation>FTP 服务器</translation>
    </message>
    <message>
        <source>MPK</source>
        <translation>MPK</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>录音机</translation>
    </message>
    <message>
        <source>Voice Mail</source>
        <translation>语音信箱</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>BS-IM&amp;P</source>
        <translation>BS-IM&amp;P</translation>
    </message>
    <message>
        <source>MPK (5x3)</source>
        <translation>MPK (5x3)</translation>
    </message>
    <message>
        <source>MPK (4x3)</source>
        <translation>MPK (4x3)</translation>
    </message>
    <message>
        <source>MPK (2x3)</source>
        <translation>MPK (2x3)</translation>
    </message>
    <message>
        <source>DigitalClock</source>
        <translation>数字时钟</translation>
    </message>
    <message>
        <source>AnalogClock</source>
        <translation>指针时钟</translation>
    </message>
    <message>
        <source>Setting DND (1x1)</source>
        <translation>免打扰设置 (1x1)</translation>
    </message>
    <message>
        <source>System Setting (2x1)</source>
        <translation>系统设置 (2x1)</translation>
    </message>
    <message>
        <source>System Setting (3x1)</source>
        <translation>系统设置 (3x1)</translation>
    </message>
    <message>
        <source>RSSNews</source>
        <translation>RSS 新闻</translation>
    </message>
    <message>
        <source>Bookmark (3x2)</source>
        <translation>书签 (3x2)</translation>
    </message>
    <message>
        <source>Weather Forecast (3x3)</source>
        <translation>天气预报 (3x3)</translation>
    </message>
    <message>
        <source>Account Call Forwarding Setup (3x3)</source>
        <translation>账号呼叫转移设置 (3x3)</translation>
    </message>
    <message>
        <source>Account name (5x3)</source>
        <translation>账号名称 (5x3)</translation>
    </message>
    <message>
        <source>Account name (5x2)</source>
        <translation>账号名称 (5x2)</translation>
    </message>
    <message>
        <source>Account name (3x2)</source>
        <translation>账号名称 (3x2)</translation>
    </message>
</context>
<context>
    <name>Halvic_DropIcon</name>
    <message>
        <source>Right click to delete</source>
        <translation>右键单击删除</translation>
    </message>
</context>
<context>
    <name>Halvic_DropWidget</name>
    <message>
        <source>The applet need to be loaded first.Are you sure to load the applet?</source>
        <translation>需要先加载该小部件。确定要加载吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>No more room on this Home screen.</source>
        <translation>此主屏幕已没有空间。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>CallHistory</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>日程</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>BlackList</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>VT Market</source>
        <translation>VT 市场</translation>
    </message>
    <message>
        <source>User helper</source>
        <translation>用户帮助</translation>
    </message>
    <message>
        <source>PNP</source>
        <translation>PNP</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>IP Location</source>
        <translation>IP 归属地</translation>
    </message>
    <message>
        <source>Lync Setup</source>
        <translation>Lync 设置</translation>
    </message>
    <message>
        <source>File Manager</source>
        <translation>文件管理</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>FTP Server</source>
        <translation>FTP 服务器</translation>
    </message>
    <message>
        <source>MPK</source>
        <translation>MPK</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>录音机</translation>
    </message>
    <message>
        <source>Voice Mail</source>
        <translation>语音信箱</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>BS-IM&amp;P</source>
        <translation>BS-IM&amp;P</translation>
    </message>
    <message>
        <source>MPK (5x3)</source>
        <translation>MPK (5x3)</translation>
    </message>
    <message>
        <source>MPK (4x3)</source>
        <translation>MPK (4x3)</translation>
    </message>
    <message>
        <source>MPK (2x3)</source>
        <translation>MPK (2x3)</translation>
    </message>
    <message>
        <source>DigitalClock</source>
        <translation>数字时钟</translation>
    </message>
    <message>
        <source>AnalogClock</source>
        <translation>指针时钟</translation>
    </message>
    <message>
        <source>Setting DND (1x1)</source>
        <translation>免打扰设置 (1x1)</translation>
    </message>
    <message>
        <source>System Setting (2x1)</source>
        <translation>系统设置 (2x1)</translation>
    </message>
    <message>
        <source>System Setting (3x1)</source>
        <translation>系统设置 (3x1)</translation>
    </message>
    <message>
        <source>RSSNews</source>
        <translation>RSS 新闻</translation>
    </message>
    <message>
        <source>Bookmark (3x2)</source>
        <translation>书签 (3x2)</translation>
    </message>
    <message>
        <source>Weather Forecast (3x3)</source>
        <translation>天气预报 (3x3)</translation>
    </message>
    <message>
        <source>Account Call Forwarding Setup (3x3)</source>
        <translation>账号呼叫转移设置 (3x3)</translation>
    </message>
    <message>
        <source>Account name (5x3)</source>
        <translation>账号名称 (5x3)</translation>
    </message>
    <message>
        <source>Account name (5x2)</source>
        <translation>账号名称 (5x2)</translation>
    </message>
    <message>
        <source>Account name (3x2)</source>
        <translation>账号名称 (3x2)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The phone's call screen: it shows as it is, nothing can be placed on it.</source>
        <translation>话机的通话界面：按原样显示，不能在此放置任何图标。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>Halvic_MaintenanceWidget</name>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Custom Language:</source>
        <translation>自定义语言：</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Select InputMethod:</source>
        <translation>选择输入法：</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>select a language file</source>
        <translation>选择语言文件</translation>
    </message>
    <message>
        <source>Image File(*.txt)</source>
        <translation>文本文件(*.txt)</translation>
    </message>
    <message>
        <source>Add Input Method</source>
        <translation>添加输入法</translation>
    </message>
    <message>
        <source>Input-Method Name has already exist, please change another name!</source>
        <translation>输入法名称已存在，请换一个名称！</translation>
    </message>
    <message>
        <source>Apk parse error or Input-Method already exists, please check!</source>
        <translation>Apk 解析错误或输入法已存在，请检查！</translation>
    </message>
    <message>
        <source>Android Keyboard(AOSP)</source>
        <translation>Android 键盘(AOSP)</translation>
    </message>
    <message>
        <source>Google Pinyin IME</source>
        <translation>谷歌拼音输入法</translation>
    </message>
</context>
<context>
    <name>Halvic_Menu</name>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Property:</source>
        <translation>属性：</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>icon-animation:</source>
        <translation>图标动画：</translation>
    </message>
    <message>
        <source>display-name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>other:</source>
        <translation>其他：</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>zoomin</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>zoomax</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>config-file:</source>
        <translation>配置文件：</translation>
    </message>
    <message>
        <source>type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>zylapp</source>
        <translation>应用框架</translation>
    </message>
    <message>
        <source>arg:</source>
        <translation>参数：</translation>
    </message>
    <message>
        <source>Boot:</source>
        <translation>开机启动：</translation>
    </message>
    <message>
        <source>Not boot</source>
        <translation>不启动</translation>
    </message>
    <message>
        <source>Boot</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Boot after network connection</source>
        <translation>联网后启动</translation>
    </message>
    <message>
        <source>Disable Home Button:</source>
        <translation>禁用主页键：</translation>
    </message>
    <message>
        <source>add3rdApp</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>AddFolder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>Hide main app</source>
        <translation>隐藏主要应用</translation>
    </message>
    <message>
        <source>Hide main app may cause system instability</source>
        <translation>隐藏主要应用可能导致系统不稳定</translation>
    </message>
    <message>
        <source>Operation Error</source>
        <translation>操作错误</translation>
    </message>
    <message>
        <source>Can not move applet in to Folder,Place on top.</source>
        <translation>不能把小部件移入文件夹，请放在顶层。</translation>
    </message>
    <message>
        <source>select icon dialog</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>/home</source>
        <translation>/home</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Add Third Party Application</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>Add Third-Party Application</source>
        <translation>添加第三方应用</translation>
    </message>
    <message>
        <source>apk not supported or parse error, please contact with us to help resolve this problem.</source>
        <translation>不支持此 APK 或解析出错，请联系我们协助解决。</translation>
    </message>
    <message>
        <source>The APK file cannot be copied into the package.</source>
        <translation>无法把 APK 文件复制到包中。</translation>
    </message>
    <message>
        <source>An application is being added. Please wait until it has been added.</source>
        <translation>正在添加应用，请等添加完成。</translation>
    </message>
    <message>
        <source>the import of an application</source>
        <translation>应用导入</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>CallHistory</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>日程</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>BlackList</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>VT Market</source>
        <translation>VT 市场</translation>
    </message>
    <message>
        <source>User helper</source>
        <translation>用户帮助</translation>
    </message>
    <message>
        <source>PNP</source>
        <translation>PNP</translation>
    </message>
    <message>
        <source>BS-IM&amp;P</source>
        <translation>BS-IM&amp;P</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>IP Location</source>
        <translation>IP 归属地</translation>
    </message>
    <message>
        <source>Lync Setup</source>
        <translation>Lync 设置</translation>
    </message>
    <message>
        <source>File Manager</source>
        <translation>文件管理</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>FTP Server</source>
        <translation>FTP 服务器</translation>
    </message>
    <message>
        <source>MPK</source>
        <translation>MPK</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>录音机</translation>
    </message>
    <message>
        <source>Voice Mail</source>
        <translation>语音信箱</translation>
    </message>
    <message>
        <source>MPK (5x3) applet</source>
        <translation>MPK (5x3) 小部件</translation>
    </message>
    <message>
        <source>MPK (4x3) applet</source>
        <translation>MPK (4x3) 小部件</translation>
    </message>
    <message>
        <source>MPK (2x3) applet</source>
        <translation>MPK (2x3) 小部件</translation>
    </message>
    <message>
        <source>DigitalClock applet</source>
        <translation>数字时钟小部件</translation>
    </message>
    <message>
        <source>AnalogClock applet</source>
        <translation>指针时钟小部件</translation>
    </message>
    <message>
        <source>Calendar applet</source>
        <translation>日历小部件</translation>
    </message>
    <message>
        <source>Music applet</source>
        <translation>音乐小部件</translation>
    </message>
    <message>
        <source>Setting DND (1x1) applet</source>
        <translation>免打扰设置 (1x1) 小部件</translation>
    </message>
    <message>
        <source>System Setting (2x1) applet</source>
        <translation>系统设置 (2x1) 小部件</translation>
    </message>
    <message>
        <source>System Setting (3x1) applet</source>
        <translation>系统设置 (3x1) 小部件</translation>
    </message>
    <message>
        <source>RSSNews applet</source>
        <translation>RSS 新闻小部件</translation>
    </message>
    <message>
        <source>Bookmark (3x2) applet</source>
        <translation>书签 (3x2) 小部件</translation>
    </message>
    <message>
        <source>Weather Forecast (3x3) applet</source>
        <translation>天气预报 (3x3) 小部件</translation>
    </message>
    <message>
        <source>Account Call Forwarding Setup (3x3) applet</source>
        <translation>账号呼叫转移设置 (3x3) 小部件</translation>
    </message>
    <message>
        <source>Account name (Fixed) applet</source>
        <translation>账号名称（固定）小部件</translation>
    </message>
    <message>
        <source>Account name (5x3) applet</source>
        <translation>账号名称 (5x3) 小部件</translation>
    </message>
    <message>
        <source>Account name (5x2) applet</source>
        <translation>账号名称 (5x2) 小部件</translation>
    </message>
    <message>
        <source>Account name (3x2) applet</source>
        <translation>账号名称 (3x2) 小部件</translation>
    </message>
    <message>
        <source>tools</source>
        <translation>工具</translation>
    </message>
</context>
<context>
    <name>Halvic_OtherSettingWidget</name>
    <message>
        <source>IPAddress Visible:</source>
        <translation>显示 IP 地址：</translation>
    </message>
    <message>
        <source>Choose the type to edit</source>
        <translation>选择要编辑的类型</translation>
    </message>
    <message>
        <source>wifi</source>
        <translation>无线网络</translation>
    </message>
    <message>
        <source>bluetooth</source>
        <translation>蓝牙</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>dnd</source>
        <translation>免打扰</translation>
    </message>
    <message>
        <source>lockscreen</source>
        <translation>锁屏</translation>
    </message>
    <message>
        <source>Five Setting Control applet.</source>
        <translation>五项设置控件。</translation>
    </message>
    <message>
        <source>Widget Setting: items should not be duplicate, change will not effect, please corrent it.</source>
        <translation>控件设置：各项不能重复，修改不会生效，请更正。</translation>
    </message>
</context>
<context>
    <name>Halvic_PanelWidget</name>
    <message>
        <source>Add Icon</source>
        <translation>添加图标</translation>
    </message>
    <message>
        <source>Add Widget</source>
        <translation>添加小部件</translation>
    </message>
</context>
<context>
    <name>Halvic_PhonebookWidget</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Display LDAP Contacts:</source>
        <translation>显示 LDAP 联系人：</translation>
    </message>
    <message>
        <source>Display Local CallHistory:</source>
        <translation>显示本地通话记录：</translation>
    </message>
    <message>
        <source>BS CallLog Interval:</source>
        <translation>基站通话记录间隔：</translation>
    </message>
    <message>
        <source>ICE Contacts:</source>
        <translation>紧急联系人：</translation>
    </message>
    <message>
        <source>Download Mode:</source>
        <translation>下载方式：</translation>
    </message>
    <message>
        <source>Download Server:</source>
        <translation>下载服务器：</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Replace duplicate entries:</source>
        <translation>替换重复条目：</translation>
    </message>
    <message>
        <source>Replace duplicate entries mode:</source>
        <translation>替换重复条目方式：</translation>
    </message>
    <message>
        <source>Clear old history:</source>
        <translation>清除旧记录：</translation>
    </message>
    <message>
        <source>Clear old history mode:</source>
        <translation>清除旧记录方式：</translation>
    </message>
    <message>
        <source>Replace Duplicate Items:</source>
        <translation>替换重复项：</translation>
    </message>
    <message>
        <source>Clear The Old List:</source>
        <translation>清除旧列表：</translation>
    </message>
    <message>
        <source>Replace by name</source>
        <translation>按姓名替换</translation>
    </message>
    <message>
        <source>Replace by number</source>
        <translation>按号码替换</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Reserved local contacts</source>
        <translation>保留本地联系人</translation>
    </message>
    <message>
        <source>File Encoding:</source>
        <translation>文件编码：</translation>
    </message>
    <message>
        <source>Interval times(hour):</source>
        <translation>间隔时间（小时）：</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>文件类型：</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>LDAP and CallLog</source>
        <translation>LDAP 与通话记录</translation>
    </message>
    <message>
        <source>TFTP</source>
        <translation>TFTP</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>HTTPS</source>
        <translation>HTTPS</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>2 hour</source>
        <translation>2 小时</translation>
    </message>
    <message>
        <source>4 hour</source>
        <translation>4 小时</translation>
    </message>
    <message>
        <source>6 hour</source>
        <translation>6 小时</translation>
    </message>
    <message>
        <source>8 hour</source>
        <translation>8 小时</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12 小时</translation>
    </message>
    <message>
        <source>Add ice contact</source>
        <translation>添加紧急联系人</translation>
    </message>
    <message>
        <source>The ice contacts can't be repeated</source>
        <translation>紧急联系人不能重复</translation>
    </message>
    <message>
        <source>The ice contacts can't contain a comma</source>
        <translation>紧急联系人不能包含逗号</translation>
    </message>
    <message>
        <source>The ice list is full: it keeps at most %1 contacts of %2 KB in all</source>
        <translation>紧急联系人列表已满：最多保存 %1 个联系人，共 %2 KB</translation>
    </message>
</context>
<context>
    <name>Halvic_ScreenConfig</name>
    <message>
        <source>UP</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Disable change paper:</source>
        <translation>禁止更换壁纸：</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Right click to delete</source>
        <translation>右键单击删除</translation>
    </message>
    <message>
        <source>The default picture should not be removed.</source>
        <translation>默认图片不能删除。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Whether you want to permanently delete the pictures? This operation will not be restored.</source>
        <translation>是否永久删除这些图片？此操作无法恢复。</translation>
    </message>
    <message>
        <source>The picture has been processed and the actual effect may displays differently from the original one.</source>
        <translation>图片已经过处理，实际效果可能与原图不同。</translation>
    </message>
    <message>
        <source>Please select the recommended size of the picture as if possible.</source>
        <translation>请尽量选择推荐尺寸的图片。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Select an image. Recommended dimension: 960*800. Recommended size: less than 500K.</source>
        <translation>选择图片。推荐尺寸：960*800。推荐大小：小于 500K。</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>图片文件 (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Recommended size: %1 x %2 pixels.</source>
        <translation>推荐尺寸：%1 x %2 像素。</translation>
    </message>
    <message>
        <source>%1 is no picture that the phone can show (PNG, JPEG, BMP or GIF). Nothing was added.</source>
        <translation>%1 不是话机能够显示的图片（PNG、JPEG、BMP 或 GIF），未添加任何内容。</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels. A picture may be at most %4 x %4 pixels. Nothing was added.</source>
        <translation>%1 为 %2 x %3 像素，图片最大为 %4 x %4 像素，未添加任何内容。</translation>
    </message>
</context>
<context>
    <name>Halvic_ScreensaverWidget</name>
    <message>
        <source>Screen Saver:</source>
        <translation>屏幕保护：</translation>
    </message>
    <message>
        <source>Screen Saver Timeout:</source>
        <translation>屏幕保护等待时间：</translation>
    </message>
    <message>
        <source>LCD Auto Power Off Time:</source>
        <translation>液晶屏自动关闭时间：</translation>
    </message>
    <message>
        <source>Local Pictures:</source>
        <translation>本地图片：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Interval Between Every Two Pictures:</source>
        <translation>图片切换间隔：</translation>
    </message>
    <message>
        <source>Internet Pictures:</source>
        <translation>网络图片：</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Error : User-defined Folder size limit is 5M!</source>
        <translation>错误：自定义文件夹大小不能超过 5M！</translation>
    </message>
    <message>
        <source>Default Folder</source>
        <translation>默认文件夹</translation>
    </message>
    <message>
        <source>Local Pictures</source>
        <translation>本地图片</translation>
    </message>
    <message>
        <source>Internet Pictures</source>
        <translation>网络图片</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>15 秒</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 秒</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>2 Minutes</source>
        <translation>2 分钟</translation>
    </message>
    <message>
        <source>5 Minutes</source>
        <translation>5 分钟</translation>
    </message>
    <message>
        <source>10 Minutes</source>
        <translation>10 分钟</translation>
    </message>
    <message>
        <source>20 Minutes</source>
        <translation>20 分钟</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>60 Minutes</source>
        <translation>60 分钟</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>3 seconds</source>
        <translation>3 秒</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>5 秒</translation>
    </message>
    <message>
        <source>8 seconds</source>
        <translation>8 秒</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 秒</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Halvic_ScrollWidget</name>
    <message>
        <source>HomePage</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Desktop is not empty, can not be deleted!</source>
        <translation>桌面不为空，不能删除！</translation>
    </message>
</context>
<context>
    <name>Halvic_TaskBarSettingWidget</name>
    <message>
        <source>The number of quick buttons on taskbar</source>
        <translation>任务栏快捷按钮数量</translation>
    </message>
    <message>
        <source>Taskbar Setting: items should not be duplicate, change will not effect, please corrent it.</source>
        <translation>任务栏设置：各项不能重复，修改不会生效，请更正。</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>蓝牙</translation>
    </message>
    <message>
        <source>DND</source>
        <translation>免打扰</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>ScreenOff</source>
        <translation>关闭屏幕</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
</context>
<context>
    <name>HttpdServer</name>
    <message>
        <source>Terminals turned away: %1, all %2 places to answer in were taken.</source>
        <translation>被拒绝的终端：%1 个，全部 %2 个应答位置均已占用。</translation>
    </message>
    <message>
        <source>Terminals turned away: %1, their address already held %2 connections.</source>
        <translation>被拒绝的终端：%1 个，其地址已占有 %2 个连接。</translation>
    </message>
    <message>
        <source>Connections closed before they asked for a file: %1, newer ones took their places.</source>
        <translation>未请求文件即被关闭的连接：%1 个，其位置已让给更新的连接。</translation>
    </message>
    <message>
        <source>Terminals turned away on arrival: %1, all %2 places to wait in were taken.</source>
        <translation>到达即被拒绝的终端：%1 个，全部 %2 个等待位置均已占用。</translation>
    </message>
    <message>
        <source>Terminals turned away while they waited for a place: %1, newcomers took their places to wait in.</source>
        <translation>等待位置时被拒绝的终端：%1 个，其等待位置已让给新来的终端。</translation>
    </message>
    <message>
        <source>Terminals cut off: %1, each had taken less than %2 KB a second while others waited for a place.</source>
        <translation>被中断的终端：%1 个，其每秒所取不足 %2 KB，而其他终端在等待位置。</translation>
    </message>
</context>
<context>
    <name>HttpdService</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Httpd Server</source>
        <translation>Httpd 服务器</translation>
    </message>
    <message>
        <source>Unable to start the server: NIC device not found.</source>
        <translation>无法启动服务器：未找到网卡。</translation>
    </message>
    <message>
        <source>Unable to start the server: %1.</source>
        <translation>无法启动服务器：%1。</translation>
    </message>
    <message>
        <source>The server is running on</source>
        <translation>服务器运行于</translation>
    </message>
    <message>
        <source>IP: %1</source>
        <translation>IP：%1</translation>
    </message>
    <message>
        <source>port: %1</source>
        <translation>端口：%1</translation>
    </message>
</context>
<context>
    <name>HttpdThread</name>
    <message>
        <source>Server has received the request, send cust file finished.</source>
        <translation>服务器已收到请求，定制文件发送完成。</translation>
    </message>
    <message>
        <source>Can not find the cust file, transmit failed.</source>
        <translation>找不到定制文件，传输失败。</translation>
    </message>
    <message>
        <source>One terminal request for askelcust.</source>
        <translation>一个终端请求 askelcust。</translation>
    </message>
    <message>
        <source>One terminal request for brenitcust.</source>
        <translation>一个终端请求 brenitcust。</translation>
    </message>
    <message>
        <source>One terminal request for brenitv2cust.</source>
        <translation>一个终端请求 brenitv2cust。</translation>
    </message>
    <message>
        <source>One terminal request for imbrelcust.</source>
        <translation>一个终端请求 imbrelcust。</translation>
    </message>
    <message>
        <source>One terminal request for delmorcust.</source>
        <translation>一个终端请求 delmorcust。</translation>
    </message>
    <message>
        <source>One terminal request for fenziccust.</source>
        <translation>一个终端请求 fenziccust。</translation>
    </message>
    <message>
        <source>One terminal request for esquincust.</source>
        <translation>一个终端请求 esquincust。</translation>
    </message>
    <message>
        <source>one terminal request for halviccust,</source>
        <translation>一个终端请求 halviccust，</translation>
    </message>
    <message>
        <source>one terminal request for gorvidcust,</source>
        <translation>一个终端请求 gorvidcust，</translation>
    </message>
    <message>
        <source>The terminal did not take the whole cust file, transmit failed.</source>
        <translation>终端未收完整个定制文件，传输失败。</translation>
    </message>
</context>
<context>
    <name>InnerWidget</name>
    <message>
        <source>The page "%1" could not be taken back to the last package: it shows what the last save wrote, which no package holds yet.</source>
        <translation>页面“%1”无法恢复为上一个包中的内容：它显示的是上次保存写入的内容，目前尚无包含这些内容的包。</translation>
    </message>
    <message>
        <source>The page "%1" could not be taken back to the last package: the copy of that package kept for Undo has changed since it was written or opened, and another package's files are never put back. The page shows what the last save wrote, which no package holds yet.</source>
        <translation>页面“%1”无法恢复为上一个包中的内容：为撤销而保留的该包副本在写入或打开之后已被更改，而其他包的文件绝不会被恢复。页面显示的是上次保存写入的内容，目前尚无包含这些内容的包。</translation>
    </message>
</context>
<context>
    <name>InterfaceChooseDialog</name>
    <message>
        <source>Detect multiple NIC with IP,Please specify the IP for Httpd server to monitor!</source>
        <translation>检测到多个带 IP 的网卡，请指定 Httpd 服务器监听的 IP！</translation>
    </message>
    <message>
        <source>Network Interface Card</source>
        <translation>网卡</translation>
    </message>
    <message>
        <source>Avaliable IP</source>
        <translation>可用 IP</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
</context>
<context>
    <name>LanguageWidget</name>
    <message>
        <source>Czech</source>
        <translation>捷克语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>丹麦语</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>simplified Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>user-defined</source>
        <translation>用户自定义</translation>
    </message>
    <message>
        <source>language-config</source>
        <translation>语言配置</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>Download Mode:</source>
        <translation>下载模式：</translation>
    </message>
    <message>
        <source>Download Url:</source>
        <translation>下载地址：</translation>
    </message>
    <message>
        <source>Update Interval(min):</source>
        <translation>更新间隔(分钟)：</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>HTTPD server request informations</source>
        <translation>HTTPD 服务器请求信息</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Current system configure exist error, cust file creation failed.</source>
        <translation>当前系统配置存在错误，定制文件创建失败。</translation>
    </message>
    <message>
        <source>Error : Not a CUST file!</source>
        <translation>错误：不是定制文件！</translation>
    </message>
    <message>
        <source>Recommend: %1</source>
        <translation>建议：%1</translation>
    </message>
    <message>
        <source>Error : Not the corresponding product's CUST file!</source>
        <translation>错误：不是对应产品的定制文件！</translation>
    </message>
    <message>
        <source>Error : Generate CUST zip file error, tool may damaged!</source>
        <translation>错误：生成定制压缩文件出错，工具可能已损坏！</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>是否保存所做的更改？</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部保存</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Current configuration has been preserved in</source>
        <translation>当前配置已保存到</translation>
    </message>
    <message>
        <source>Error : the total size of all files should be less than 5M, please check and try again !</source>
        <translation>错误：所有文件的总大小应小于 5M，请检查后重试！</translation>
    </message>
    <message>
        <source>Cannot write the cust file %1: %2</source>
        <translation>无法写入定制文件 %1：%2</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>The working folder %1 cannot be set aside; nothing was opened.</source>
        <translation>无法暂存工作目录 %1，未打开任何文件。</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>Open an existing cust file</source>
        <translation>打开已有的定制文件</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save the cust file to disk</source>
        <translation>将定制文件保存到磁盘</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>Save the cust file under a new name</source>
        <translation>以新名称保存定制文件</translation>
    </message>
    <message>
        <source>&amp;Back To Top</source>
        <translation>返回首页(&amp;B)</translation>
    </message>
    <message>
        <source>Back to top of window</source>
        <translation>返回窗口首页</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>Restore the initial value</source>
        <translation>恢复初始值</translation>
    </message>
    <message>
        <source>&amp;Open HTTPD</source>
        <translation>打开 HTTPD(&amp;O)</translation>
    </message>
    <message>
        <source>Open the HTTPD server</source>
        <translation>打开 HTTPD 服务器</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Show the application's About box</source>
        <translation>显示程序的“关于”对话框</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Server</source>
        <translation>服务器(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Close HTTPD</source>
        <translation>关闭 HTTPD(&amp;C)</translation>
    </message>
    <message>
        <source>Close the HTTPD server</source>
        <translation>关闭 HTTPD 服务器</translation>
    </message>
    <message>
        <source>About Custrina</source>
        <translation>关于 Custrina</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Custrina&lt;/h2&gt;&lt;p&gt;Version: 3.9.0&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Custrina&lt;/h2&gt;&lt;p&gt;版本: 3.9.0&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Builds and serves the customisation package of the phones.&lt;/p&gt;</source>
        <translation>&lt;p&gt;制作并提供话机的定制包。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>Veltrona Custrina</source>
        <translation>Veltrona Custrina 定制工具</translation>
    </message>
    <message>
        <source>ServerIP:%1</source>
        <translation>服务器IP:%1</translation>
    </message>
    <message>
        <source>ServerIP%1:%2</source>
        <translation>服务器IP%1:%2</translation>
    </message>
    <message>
        <source>Port:%1</source>
        <translation>端口:%1</translation>
    </message>
    <message>
        <source>HTTPD server is running.</source>
        <translation>HTTPD 服务器正在运行。</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>Please wait until %1 has finished.</source>
        <translation>请等待%1完成。</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>saving the cust file</source>
        <translation>保存定制文件</translation>
    </message>
    <message>
        <source>opening the cust file</source>
        <translation>打开定制文件</translation>
    </message>
    <message>
        <source>Error : The CUST file is too large to open: it may unpack to at most %1 MB in %2 files.</source>
        <translation>错误：定制文件过大，无法打开：解压后最多只能有 %1 MB、%2 个文件。</translation>
    </message>
    <message>
        <source>Page "%1": %2 does not exist</source>
        <translation>页面“%1”：%2 不存在</translation>
    </message>
    <message>
        <source>Page "%1": %2</source>
        <translation>页面“%1”：%2</translation>
    </message>
    <message>
        <source>This CUST file is larger than 5M, so it cannot be saved again as it is: remove pictures (choose another screen saver or background, or empty their fields) before you save.</source>
        <translation>此定制文件大于 5M，无法按原样再次保存：保存前请移除图片（选择其他屏幕保护或背景，或清空其路径）。</translation>
    </message>
    <message>
        <source>Error : %1 in the CUST file cannot be read; nothing was opened.</source>
        <translation>错误：定制文件中的 %1 无法读取，未打开任何文件。</translation>
    </message>
    <message>
        <source>Page "%1", entry "%2": %3 does not exist</source>
        <translation>页面“%1”，条目“%2”：%3 不存在</translation>
    </message>
    <message>
        <source>Page "%1", entry "%2": %3 is no picture that the phone can show</source>
        <translation>页面“%1”，条目“%2”：%3 不是话机能够显示的图片</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cust File(*.zip)</source>
        <translation>定制文件(*.zip)</translation>
    </message>
    <message>
        <source>%1 already exists, and this page was not opened from it or saved to it last: it may hold another package. Replace it?</source>
        <translation>%1 已存在，且本页面最近一次并非从它打开或保存到它：它可能存有另一个包。是否替换？</translation>
    </message>
    <message>
        <source>Error : The CUST file would be too large to open again: it may unpack to at most %1 MB in %2 files. It was not saved.</source>
        <translation>错误：定制文件过大，保存后将无法再次打开：解压后最多只能有 %1 MB、%2 个文件。未保存。</translation>
    </message>
    <message>
        <source>Cust File(*)</source>
        <translation>定制文件(*)</translation>
    </message>
    <message>
        <source>The edits of these pages, which are switched off, were not written; the package holds them as they were last saved or opened:</source>
        <translation>以下页面已被关闭，其修改未被写入；配置包中保存的是它们上次保存或打开时的内容：</translation>
    </message>
    <message>
        <source>Error : The CUST file would not open again: %1. It was not saved.</source>
        <translation>错误：保存后定制文件将无法再次打开：%1。未保存。</translation>
    </message>
    <message>
        <source>... and %1 more: "Show Details..." lists them all.</source>
        <translation>……另有 %1 项：“显示详情...”列出全部。</translation>
    </message>
    <message>
        <source>Entry "%1": %2 does not exist</source>
        <translation>条目“%1”：%2 不存在</translation>
    </message>
    <message>
        <source>Entry "%1": %2 is no picture that the phone can show</source>
        <translation>条目“%1”：%2 不是话机能够显示的图片</translation>
    </message>
    <message>
        <source>The icons of these menu entries are left out: the page does not show them, and "Save" stops until each entry's icon is switched off or another is chosen (%1 in all).</source>
        <translation>以下菜单条目的图标已略去：页面不显示这些图标；在每个条目的图标被关闭或另选图片之前，“保存”都会停止（共 %1 项）。</translation>
    </message>
    <message>
        <source>These pictures of the package are left out: the pages do not show them (%1 in all).</source>
        <translation>包中的以下图片已略去：页面不显示这些图片（共 %1 项）。</translation>
    </message>
    <message>
        <source>%1 is no picture that the phone can show</source>
        <translation>%1 不是话机能够显示的图片</translation>
    </message>
    <message>
        <source>taking the page back to the last package</source>
        <translation>将页面恢复为上一个包中的内容</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2. Nothing was opened.</source>
        <translation>无法读取文件 %1：%2。未打开任何文件。</translation>
    </message>
    <message>
        <source>going back to the products</source>
        <translation>返回产品列表</translation>
    </message>
    <message>
        <source>The program's folder %1 cannot take the package: %2. Nothing was opened.</source>
        <translation>程序的文件夹 %1 无法容纳该包：%2。未打开任何文件。</translation>
    </message>
    <message>
        <source>%1 is %2, not a file: nothing was opened.</source>
        <translation>%1 是%2，而不是文件：未打开任何文件。</translation>
    </message>
    <message>
        <source>The folder %1, where the package is made, cannot take it: %2. The cust file was not saved.</source>
        <translation>用于生成该包的文件夹 %1 无法容纳它：%2。CUST 文件未保存。</translation>
    </message>
</context>
<context>
    <name>MaintenanceWidget</name>
    <message>
        <source>Czech</source>
        <translation>捷克语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>丹麦语</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Upload Server :</source>
        <translation>上传服务器：</translation>
    </message>
    <message>
        <source>Customized  Server</source>
        <translation>自定义服务器</translation>
    </message>
    <message>
        <source>Default Server</source>
        <translation>默认服务器</translation>
    </message>
    <message>
        <source>Server URL :</source>
        <translation>服务器地址：</translation>
    </message>
    <message>
        <source>Upload User Data Cycle :</source>
        <translation>上传用户数据周期：</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>phonebook</source>
        <translation>电话本</translation>
    </message>
    <message>
        <source>BLF</source>
        <translation>忙灯</translation>
    </message>
    <message>
        <source>callhistory</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>webbrowser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>setup_guide</source>
        <translation>设置向导</translation>
    </message>
    <message>
        <source>user_guide</source>
        <translation>用户指南</translation>
    </message>
    <message>
        <source>status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>tarvel_app</source>
        <translation>旅行应用</translation>
    </message>
    <message>
        <source>photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>picture_viewer</source>
        <translation>图片查看器</translation>
    </message>
    <message>
        <source>photobucket</source>
        <translation>Photobucket</translation>
    </message>
    <message>
        <source>flickr</source>
        <translation>Flickr</translation>
    </message>
    <message>
        <source>phanfare</source>
        <translation>Phanfare</translation>
    </message>
    <message>
        <source>world_photo</source>
        <translation>世界图片</translation>
    </message>
    <message>
        <source>slide_show</source>
        <translation>幻灯片</translation>
    </message>
    <message>
        <source>music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>internetradio</source>
        <translation>网络电台</translation>
    </message>
    <message>
        <source>last.fm</source>
        <translation>last.fm</translation>
    </message>
    <message>
        <source>video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>player</source>
        <translation>播放器</translation>
    </message>
    <message>
        <source>youtube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>movie_trailer</source>
        <translation>电影预告</translation>
    </message>
    <message>
        <source>tudou</source>
        <translation>土豆</translation>
    </message>
    <message>
        <source>online_video</source>
        <translation>在线视频</translation>
    </message>
    <message>
        <source>news</source>
        <translation>新闻</translation>
    </message>
    <message>
        <source>news_videos</source>
        <translation>新闻视频</translation>
    </message>
    <message>
        <source>games</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>landlords</source>
        <translation>斗地主</translation>
    </message>
    <message>
        <source>solitaire</source>
        <translation>纸牌</translation>
    </message>
    <message>
        <source>gobang</source>
        <translation>五子棋</translation>
    </message>
    <message>
        <source>bunny_hunt</source>
        <translation>捉兔子</translation>
    </message>
    <message>
        <source>tetris</source>
        <translation>俄罗斯方块</translation>
    </message>
    <message>
        <source>sudoku</source>
        <translation>数独</translation>
    </message>
    <message>
        <source>color_code</source>
        <translation>颜色密码</translation>
    </message>
    <message>
        <source>checkers</source>
        <translation>跳棋</translation>
    </message>
    <message>
        <source>peg</source>
        <translation>孔明棋</translation>
    </message>
    <message>
        <source>picture_matching</source>
        <translation>图片配对</translation>
    </message>
    <message>
        <source>find_pair</source>
        <translation>找对子</translation>
    </message>
    <message>
        <source>netwalk</source>
        <translation>网络连线</translation>
    </message>
    <message>
        <source>hexlate</source>
        <translation>六边形</translation>
    </message>
    <message>
        <source>socialnetwork</source>
        <translation>社交网络</translation>
    </message>
    <message>
        <source>googlevoice</source>
        <translation>Google Voice</translation>
    </message>
    <message>
        <source>twitter</source>
        <translation>Twitter</translation>
    </message>
    <message>
        <source>facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>treasure_box</source>
        <translation>百宝箱</translation>
    </message>
    <message>
        <source>tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>ip2location</source>
        <translation>IP定位</translation>
    </message>
    <message>
        <source>filemanager</source>
        <translation>文件管理器</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>alarmclock</source>
        <translation>闹钟</translation>
    </message>
    <message>
        <source>phonebook_applet</source>
        <translation>电话本小部件</translation>
    </message>
    <message>
        <source>BLF_applet</source>
        <translation>忙灯小部件</translation>
    </message>
    <message>
        <source>internetradio_applet</source>
        <translation>网络电台小部件</translation>
    </message>
    <message>
        <source>news_videos_applet</source>
        <translation>新闻视频小部件</translation>
    </message>
    <message>
        <source>weather_applet</source>
        <translation>天气小部件</translation>
    </message>
    <message>
        <source>rssnews_applet</source>
        <translation>RSS新闻小部件</translation>
    </message>
    <message>
        <source>info_applet</source>
        <translation>信息小部件</translation>
    </message>
    <message>
        <source>analog_clock_applet</source>
        <translation>模拟时钟小部件</translation>
    </message>
    <message>
        <source>digital_clock_applet</source>
        <translation>数字时钟小部件</translation>
    </message>
    <message>
        <source>photo_frame_applet</source>
        <translation>相框小部件</translation>
    </message>
    <message>
        <source>currency_applet</source>
        <translation>汇率小部件</translation>
    </message>
    <message>
        <source>stock_applet</source>
        <translation>股票小部件</translation>
    </message>
    <message>
        <source>horoscope_applet</source>
        <translation>星座小部件</translation>
    </message>
    <message>
        <source>zyl</source>
        <translation>zyl</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Property:</source>
        <translation>属性：</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>zoomin</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>zoomax</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>icon-animation:</source>
        <translation>图标动画：</translation>
    </message>
    <message>
        <source>name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>display-name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <source>arg:</source>
        <translation>参数：</translation>
    </message>
    <message>
        <source>config-file:</source>
        <translation>配置文件：</translation>
    </message>
    <message>
        <source>link-url:</source>
        <translation>链接地址：</translation>
    </message>
    <message>
        <source>quick-launch:</source>
        <translation>快速启动：</translation>
    </message>
    <message>
        <source>type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>zylapp</source>
        <translation>应用框架</translation>
    </message>
    <message>
        <source>other:</source>
        <translation>其他：</translation>
    </message>
    <message>
        <source>Select an icon, recommended dimension: 64*64, recommended size: less than 500K.</source>
        <translation>选择图标，建议尺寸：64*64，建议大小：小于500K。</translation>
    </message>
    <message>
        <source>/home</source>
        <translation>/home</translation>
    </message>
    <message>
        <source>Image File(*.png *.jpg *.bmp)</source>
        <translation>图片文件(*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>addSubmenu</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>addLink   </source>
        <translation>添加链接   </translation>
    </message>
    <message>
        <source>delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>AddSubmenu</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>Operation Error</source>
        <translation>操作错误</translation>
    </message>
    <message>
        <source>Can not move applet in to Folder,Place on top.</source>
        <translation>不能将小部件移入文件夹，已放到顶部。</translation>
    </message>
</context>
<context>
    <name>PackageRules</name>
    <message>
        <source>more than %1 files and folders</source>
        <translation>超过 %1 个文件和文件夹</translation>
    </message>
    <message>
        <source>more than %1 MB</source>
        <translation>超过 %1 MB</translation>
    </message>
    <message>
        <source>the name of %1 cannot be kept in a package</source>
        <translation>%1 的名称不能存入定制包</translation>
    </message>
    <message>
        <source>the path %1 is longer than %2 bytes</source>
        <translation>路径 %1 超过 %2 字节</translation>
    </message>
    <message>
        <source>%1 lies more than %2 folders deep</source>
        <translation>%1 的嵌套深度超过 %2 层文件夹</translation>
    </message>
    <message>
        <source>%1 cannot be read or written by its owner</source>
        <translation>%1 的所有者无法读取或写入它</translation>
    </message>
    <message>
        <source>%1 is no plain file or folder</source>
        <translation>%1 不是普通文件或文件夹</translation>
    </message>
    <message>
        <source>more than %1 files and folders together with the %2 that the package holds besides</source>
        <translation>连同包中已有的其他 %2 个文件和文件夹，超过 %1 个文件和文件夹</translation>
    </message>
    <message>
        <source>more than %1 MB together with the %2 MB that the package holds besides</source>
        <translation>连同包中已有的其他 %2 MB，超过 %1 MB</translation>
    </message>
</context>
<context>
    <name>PhonebookWidget</name>
    <message>
        <source>Download Mode:</source>
        <translation>下载模式：</translation>
    </message>
    <message>
        <source>Download URL:</source>
        <translation>下载地址：</translation>
    </message>
    <message>
        <source>Replace Duplicate Items:</source>
        <translation>替换重复项：</translation>
    </message>
    <message>
        <source>Clear The Old List:</source>
        <translation>清除旧列表：</translation>
    </message>
    <message>
        <source>File Encoding:</source>
        <translation>文件编码：</translation>
    </message>
    <message>
        <source>Update-Interval(m):</source>
        <translation>更新间隔(分钟)：</translation>
    </message>
    <message>
        <source>Import/Export:</source>
        <translation>导入/导出：</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>文件类型：</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>TFTP</source>
        <translation>TFTP</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Import/Export</source>
        <translation>导入/导出</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>CSV(For CORVAD)</source>
        <translation>CSV(用于CORVAD)</translation>
    </message>
    <message>
        <source>CSV(For Outlook)</source>
        <translation>CSV(用于Outlook)</translation>
    </message>
    <message>
        <source>CSV(For Outlook Express)</source>
        <translation>CSV(用于Outlook Express)</translation>
    </message>
    <message>
        <source>CSV(For Simpliofied Chinese Outlook)</source>
        <translation>CSV(用于简体中文Outlook)</translation>
    </message>
    <message>
        <source>CSV(For Simplified Chinese Outlook Express)</source>
        <translation>CSV(用于简体中文Outlook Express)</translation>
    </message>
    <message>
        <source>CSV(For Google GMail)</source>
        <translation>CSV(用于Google GMail)</translation>
    </message>
</context>
<context>
    <name>ScreenConfig</name>
    <message>
        <source>The default picture should not be removed.</source>
        <translation>默认图片不能删除。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Whether you want to permanently delete the pictures? This operation will not be restored.</source>
        <translation>是否永久删除该图片？此操作不可恢复。</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>打开图片</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>图片文件 (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>The picture could not be copied.</source>
        <translation>无法复制该图片。</translation>
    </message>
    <message>
        <source>Error : Single picture size limit is 5M!</source>
        <translation>错误：单张图片大小不能超过5M！</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Screen1</source>
        <translation>屏幕1</translation>
    </message>
    <message>
        <source>Screen2</source>
        <translation>屏幕2</translation>
    </message>
    <message>
        <source>Screen3</source>
        <translation>屏幕3</translation>
    </message>
    <message>
        <source>Screen4</source>
        <translation>屏幕4</translation>
    </message>
    <message>
        <source>%1 is no picture that the phone can show (PNG, JPEG, BMP or GIF). Nothing was added.</source>
        <translation>%1 不是话机能够显示的图片（PNG、JPEG、BMP 或 GIF），未添加任何内容。</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels. A picture may be at most %4 x %4 pixels. Nothing was added.</source>
        <translation>%1 为 %2 x %3 像素，图片最大为 %4 x %4 像素，未添加任何内容。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ScreensaverWidget</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>黑屏</translation>
    </message>
    <message>
        <source>Default Folder</source>
        <translation>默认文件夹</translation>
    </message>
    <message>
        <source>Customized Folder</source>
        <translation>自定义文件夹</translation>
    </message>
    <message>
        <source>Analog Clock</source>
        <translation>模拟时钟</translation>
    </message>
    <message>
        <source>Digital Clock</source>
        <translation>数字时钟</translation>
    </message>
    <message>
        <source>HTTP URL</source>
        <translation>HTTP 地址</translation>
    </message>
    <message>
        <source>Flickr</source>
        <translation>Flickr</translation>
    </message>
    <message>
        <source>Phanfare</source>
        <translation>Phanfare</translation>
    </message>
    <message>
        <source>Photobucket</source>
        <translation>Photobucket</translation>
    </message>
    <message>
        <source>World Photo</source>
        <translation>世界图片</translation>
    </message>
    <message>
        <source>The application need to be loaded first.Are you sure to load the application?</source>
        <translation>需要先加载该应用。确定要加载该应用吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Error : User-defined Folder size limit is 5M!</source>
        <translation>错误：自定义文件夹大小上限为 5M！</translation>
    </message>
    <message>
        <source>The folder "%1" holds the package itself and cannot be used for the pictures.</source>
        <translation>文件夹“%1”包含配置包本身，不能用于图片。</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开目录</translation>
    </message>
    <message>
        <source>The folder "%1" was typed, not chosen: the package keeps its pictures. Please choose the folder with Browse.</source>
        <translation>文件夹“%1”是手动输入的，不是选择的：配置包保留原有图片。请用“浏览”选择文件夹。</translation>
    </message>
    <message>
        <source>Screen Saver:</source>
        <translation>屏保：</translation>
    </message>
    <message>
        <source>Time Out (0~600000 s):</source>
        <translation>超时（0~600000 秒）：</translation>
    </message>
    <message>
        <source>LCD Auto Power Off Time (0~600000 s):</source>
        <translation>LCD 自动关闭时间（0~600000 秒）：</translation>
    </message>
    <message>
        <source>Picture Folder:</source>
        <translation>图片文件夹：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Picture Update Time Interval (3~999 s):</source>
        <translation>图片更新间隔（3~999 秒）：</translation>
    </message>
    <message>
        <source>HTTP URL:</source>
        <translation>HTTP 地址：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
</context>
<context>
    <name>SystemWidget</name>
    <message>
        <source>Account:</source>
        <translation>账号：</translation>
    </message>
    <message>
        <source>Network:</source>
        <translation>网络：</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>Maintenance:</source>
        <translation>维护：</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>相机：</translation>
    </message>
    <message>
        <source>Video:</source>
        <translation>视频：</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>Call_Features:</source>
        <translation>通话功能：</translation>
    </message>
    <message>
        <source>Display:</source>
        <translation>显示：</translation>
    </message>
    <message>
        <source>Screen_Saver:</source>
        <translation>屏保：</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>背景：</translation>
    </message>
    <message>
        <source>Tone:</source>
        <translation>铃声：</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>布局：</translation>
    </message>
    <message>
        <source>show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>lock</source>
        <translation>锁定</translation>
    </message>
</context>
<context>
    <name>WidgetAskel</name>
    <message>
        <source>App Setting</source>
        <translation>应用设置</translation>
    </message>
    <message>
        <source>Layout Setting</source>
        <translation>布局设置</translation>
    </message>
    <message>
        <source>Phonebook Setting</source>
        <translation>电话簿设置</translation>
    </message>
    <message>
        <source>Account Setting</source>
        <translation>账号设置</translation>
    </message>
    <message>
        <source>Screen Display Setting</source>
        <translation>屏幕显示设置</translation>
    </message>
    <message>
        <source>Maintenance Setting</source>
        <translation>维护设置</translation>
    </message>
</context>
<context>
    <name>WidgetCorvad</name>
    <message>
        <source>Config Setting</source>
        <translation>配置设置</translation>
    </message>
    <message>
        <source>App Setting</source>
        <translation>应用设置</translation>
    </message>
    <message>
        <source>System Setting</source>
        <translation>系统设置</translation>
    </message>
    <message>
        <source>Phonebook Setting</source>
        <translation>电话本设置</translation>
    </message>
    <message>
        <source>Call Setting</source>
        <translation>通话设置</translation>
    </message>
    <message>
        <source>Layout Setting</source>
        <translation>布局设置</translation>
    </message>
    <message>
        <source>Screen Setting</source>
        <translation>屏幕设置</translation>
    </message>
    <message>
        <source>Account Setting</source>
        <translation>账号设置</translation>
    </message>
    <message>
        <source>Screensaver Setting</source>
        <translation>屏保设置</translation>
    </message>
    <message>
        <source>Maintenance Setting</source>
        <translation>维护设置</translation>
    </message>
</context>
<context>
    <name>WidgetDelmor</name>
    <message>
        <source>App Setting</source>
        <translation>应用设置</translation>
    </message>
    <message>
        <source>Contacts Setting</source>
        <translation>联系人设置</translation>
    </message>
    <message>
        <source>Layout Setting</source>
        <translation>布局设置</translation>
    </message>
    <message>
        <source>Screen Setting</source>
        <translation>屏幕设置</translation>
    </message>
    <message>
        <source>Account Setting</source>
        <translation>账号设置</translation>
    </message>
    <message>
        <source>Screensaver Setting</source>
        <translation>屏保设置</translation>
    </message>
    <message>
        <source>Language&amp;&amp;keybord</source>
        <translation>语言和键盘</translation>
    </message>
    <message>
        <source>Other Setting</source>
        <translation>其他设置</translation>
    </message>
</context>
<context>
    <name>WidgetEsquin</name>
    <message>
        <source>Config Setting</source>
        <translation>配置设置</translation>
    </message>
    <message>
        <source>App Setting</source>
        <translation>应用设置</translation>
    </message>
    <message>
        <source>Contacts Setting</source>
        <translation>联系人设置</translation>
    </message>
    <message>
        <source>Layout Setting</source>
        <translation>布局设置</translation>
    </message>
    <message>
        <source>Screen Setting</source>
        <translation>屏幕设置</translation>
    </message>
    <message>
        <source>Account Setting</source>
        <translation>账号设置</translation>
    </message>
    <message>
        <source>Screensaver Setting</source>
        <translation>屏保设置</translation>
    </message>
    <message>
        <source>Language&amp;&amp;keybord</source>
        <translation>语言和键盘</translation>
    </message>
    <message>
        <source>TaskBar Setting</source>
        <translation>任务栏设置</translation>
    </message>
    <message>
        <source>Widget Setting</source>
        <translation>小部件设置</translation>
    </message>
</context>
<context>
    <name>WidgetFenzic</name>
    <message>
        <source>Config Setting</source>
        <translation>配置设置</translation>
    </message>
    <message>
        <source>App Setting</source>
        <translation>应用设置</translation>
    </message>
    <message>
        <source>Contacts Setting</source>
        <translation>联系人设置</translation>
    </message>
    <message>
        <source>Layout Setting</source>
        <translation>布局设置</translation>
    </message>
    <message>
        <source>Screen Setting</source>
        <translation>屏幕设置</translation>
    </message>
    <message>
        <source>Screensaver Setting</source>
        <translation>屏保设置</translation>
    </message>
    <message>
        <source>Language&amp;&amp;keybord</source>
        <translation>语言和键盘</translation>
    </message>
    <message>
        <source>TaskBar Setting</source>
        <translation>任务栏设置</translation>
    </message>
    <message>
        <source>Widget Setting</source>
        <translation>小部件设置</translation>
    </message>
</context>
<context>
    <name>WidgetGorvid</name>
    <message>
        <source>Config Setting</source>
        <translation>配置设置</translation>
    </message>
    <message>
        <source>App Setting</source>
        <translation>应用设置</translation>
    </message>
    <message>
        <source>Contacts Setting</source>
        <translation>联系人设置</translation>
    </message>
    <message>
        <source>Layout Setting</source>
        <translation>布局设置</translation>
    </message>
    <message>
        <source>Screen Setting</source>
        <translation>屏幕设置</translation>
    </message>
    <message>
        <source>Account Setting</source>
        <translation>账号设置</translation>
    </message>
    <message>
        <source>Screensaver Setting</source>
        <translation>屏保设置</translation>
    </message>
    <message>
        <source>System Setting</source>
        <translation>系统设置</translation>
    </message>
    <message>
        <source>Peripheral Setting</source>
        <translation>外设设置</translation>
    </message>
</context>
<context>
    <name>WidgetHalvic</name>
    <message>
        <source>Config Setting</source>
        <translation>配置设置</translation>
    </message>
    <message>
        <source>App Setting</source>
        <translation>应用设置</translation>
    </message>
    <message>
        <source>Contacts Setting</source>
        <translation>联系人设置</translation>
    </message>
    <message>
        <source>Layout Setting</source>
        <translation>布局设置</translation>
    </message>
    <message>
        <source>Screen Setting</source>
        <translation>屏幕设置</translation>
    </message>
    <message>
        <source>Account Setting</source>
        <translation>账号设置</translation>
    </message>
    <message>
        <source>Screensaver Setting</source>
        <translation>屏保设置</translation>
    </message>
    <message>
        <source>Language&amp;&amp;keybord</source>
        <translation>语言和键盘</translation>
    </message>
    <message>
        <source>TaskBar Setting</source>
        <translation>任务栏设置</translation>
    </message>
    <message>
        <source>Widget Setting</source>
        <translation>小部件设置</translation>
    </message>
</context>
</TS>